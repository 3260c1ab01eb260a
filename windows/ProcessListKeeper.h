#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

#include "HesapIsU.h"

// The process list's life on behalf of the calculator window: a fresh, hidden list is made each
// time the calculator is shown, kept docked on the calculator's upper edge while it moves, and
// freed when the calculator closes. Its output calls only hand the list lines. The current list
// is published in the session's reference, which this class alone sets.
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

    // Docks the list again after the calculator moved or changed size.
    void followMove();
    void followResize();

    // The tape; empty while there is no list.
    QStringList lines() const;
    void appendLine(const QString& line);
    void clear();

signals:
    // The list was shown or hidden, by the calculator or by anyone else (the window manager).
    void shownChanged(bool shown);

private:
    void freeList();

    QWidget& calculator_;
    KeyForwardTarget& keys_;
    QPointer<THesapIsF>& current_;
};
