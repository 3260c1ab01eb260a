#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QStringList>

#include "Docking.h"
#include "HesapIsU.h"

// The process list's life on behalf of the calculator window: a fresh, hidden list is made each
// time the calculator is shown, kept docked on the calculator's upper edge while it moves, and
// freed when the calculator closes. Its output calls only hand the list lines. The current list
// is published in the session's reference, which this class alone sets.
//
//
// The list is a window of its own where the window manager lets the program place it. Where the
// compositor places windows itself (see DockWatch), the keeper says so, and once the calculator
// has made room, keeps the list inside the calculator's window, where it would sit docked.
class ProcessListKeeper : public QObject {
    Q_OBJECT

public:
    // `calculator` owns the lists and is where they dock; `keys` receives every key typed in them;
    // `current` is the session's reference to the list of the moment.
    ProcessListKeeper(QWidget& calculator, KeyForwardTarget& keys, QPointer<THesapIsF>& current);

    // Frees the old list and makes a fresh, hidden one with an empty tape.
    void renew();
    // Frees the list; there is none until the next renew.
    void release();

    // The list if it is on the screen, else null.
    THesapIsF* shownList() const;
    void toggle();

    // The calculator is about to be shown, at the place it has just asked for.
    void calculatorPlaced();
    // The calculator is activated for the first time since its show, and its list not shown yet:
    // where the compositor is found to place windows, says so at once, before the list shows.
    void calculatorSeen();

    // Docks the list again after the calculator moved or changed size.
    void followMove();
    void followResize();

    // From now on the list is a part of the calculator's window with its top-left corner at
    // `place`, the current one and every one made later.
    void keepInside(QPoint place);
    bool keptInside() const { return inside_; }

    // The tape; empty while there is no list.
    QStringList lines() const;
    void appendLine(const QString& line);
    void clear();

signals:
    // The list was shown or hidden, by the calculator or by anyone else (the window manager).
    void shownChanged(bool shown);
    // Windows are placed by the compositor: seen at the calculator's first activation, or in the
    // window manager putting the list where the program did not dock it. Comes once.
    void compositorPlacesWindows();

private:
    void freeList();
    void dock(int inset);
    void putInside(THesapIsF& list) const;

    QWidget& calculator_;
    KeyForwardTarget& keys_;
    QPointer<THesapIsF>& current_;
    DockWatch dockWatch_;
    bool inside_ = false;
    QPoint insidePlace_;
};
