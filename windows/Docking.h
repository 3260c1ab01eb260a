#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>

#include <vector>

class QWidget;
class QWindow;

// The process list sits on the calculator's upper edge: its lower edge on the calculator's upper
// edge, `inset` pixels in from the calculator's left edge. Edges are screen coordinates of the
// outer rectangles; nothing keeps the list on the screen.
inline constexpr int kDockInsetShown = 20;  // when the list is shown and while the calculator moves
inline constexpr int kDockInsetResized = 25;  // after a size notification of the calculator

// The list's top-left corner: first its top edge, then its left edge.
QPoint dockedListPosition(const QRect& mainFrame, int listHeight, int inset);

// Moves `list`, a window without a frame, to its docked place against `mainWindow`.
void dockProcessList(QWidget& list, const QWidget& mainWindow, int inset);

// The places the program has asked for a window, and the window system's reports of where the
// window is. Reports come in the order of the requests and may lag behind them (one may answer
// an older request while the window follows a drag), so each report settles the requests up to
// its own; the latest request stays expected until a newer one, since the window stays there.
class AskedPlaces {
public:
    void asked(QPoint place) { places_.push_back(place); }
    // Whether a report of `place` answers a request still open; false for a place never asked
    // for, or asked for before a request already answered.
    bool answered(QPoint place);
    bool empty() const { return places_.empty(); }

private:
    std::vector<QPoint> places_;  // oldest first
};

// The compositor rule: whether the window manager lets the program place its windows. Under an X11
// window manager, and under XWayland in GNOME or KDE, a window goes where the program asks, and
// the list docks as a window of its own. A compositor that places every X11 window itself
// (XWayland under sway or weston) puts the list where it likes, over the calculator's display or
// keys, and ignores the program's moves. Which of the two the desktop is, is known before the list
// is first shown, at the calculator's first activation: the calculator itself found at a place the
// program never asked for (weston puts it where it likes before it maps it), or a window manager
// that does not say it moves windows where a program asks (sway grants every place asked for
// before a window is first drawn and takes over only once it is on the screen, where the list
// would already show). Later it is seen in what the window manager does with the list: every
// place the list is found at on the screen must be one the program docked it at (AskedPlaces); a
// place never asked for means the compositor places windows. (On an X11 desktop the person can
// move the list with the window manager's own means, which this takes for the same; the tape then
// goes inside the calculator, docked all the same.)
class DockWatch : public QObject {
    Q_OBJECT

public:
    // The program has just asked for the calculator's place, as it is about to show it.
    void calculatorAsked(const QWidget& calculator);
    // At the calculator's first activation: whether the compositor places windows, found here for
    // the first time. `managerMovesOnRequest` is what the window manager says of itself. The
    // signal does not come for this finding.
    bool calculatorSeen(const QWidget& calculator, bool managerMovesOnRequest);
    // The program has just docked the shown `list`: its window is now expected at its place.
    void docked(QWidget& list);
    bool compositorPlaces() const { return compositorPlaces_; }

signals:
    // Once, at the first place of the list the program did not ask for.
    void compositorPlacesWindows();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the list's window, on the screen, is where it was asked to be.
    void judge(const QWindow& window);
    // True when places were asked for and the window, held whole by any frame, is at none of them.
    static bool elsewhere(const QWindow& window, AskedPlaces& asked);

    QPointer<QWindow> watched_;
    AskedPlaces asked_;
    AskedPlaces calculatorAsked_;
    bool compositorPlaces_ = false;
};
