#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

// The process list sits on the calculator's upper edge: its lower edge on the calculator's upper
// edge, `inset` pixels in from the calculator's left edge. Edges are screen coordinates of the
// outer rectangles; nothing keeps the list on the screen.
inline constexpr int kDockInsetShown = 20;  // when the list is shown and while the calculator moves
inline constexpr int kDockInsetResized = 25;  // after a size notification of the calculator

// The list's top-left corner: first its top edge, then its left edge.
QPoint dockedListPosition(const QRect& mainFrame, int listHeight, int inset);

// Moves `list`, a window without a frame, to its docked place against `mainWindow`.
void dockProcessList(QWidget& list, const QWidget& mainWindow, int inset);
