#pragma once

#include <QList>
#include <QRect>
#include <QRegion>
#include <QSize>

class QWidget;

// The region a host window keeps of itself: its frame and the rectangles of its visible controls,
// without the rest of its client area. Coordinates are window coordinates, border included.
// `outer` is the whole window's size, `client` its client area's, `controls` the visible controls'
// rectangles in client coordinates, in the order of the window's control list.
QRegion windowRegion(QSize outer, QSize client, const QList<QRect>& controls);

// windowRegion for a live window: its frame and client sizes and its visible child controls.
QRegion hostRegion(QWidget* window);
