#include "Docking.h"

#include <QWidget>

QPoint dockedListPosition(const QRect& mainFrame, int listHeight, int inset) {
    const int top = mainFrame.top() - listHeight;
    const int left = mainFrame.left() + inset;
    return {left, top};
}

void dockProcessList(QWidget& list, const QWidget& mainWindow, int inset) {
    // The list has no frame, so its outer height is its own height. Its frameGeometry() is not:
    // Qt reads the frame from the window manager's frame window and keeps what it read until the
    // list next moves or changes size, hidden or not. Openbox maps a window in a new frame of
    // 1 x 1 pixels and sizes it a few steps later; a list whose frame was read in between would
    // dock 95 pixels low, over the calculator. Of the calculator's frame only the top-left corner
    // counts, and a new frame has that right already: the window sits in its corner.
    // One move to the final corner: the intermediate place after only the top edge moved would
    // show for a moment as a flicker and costs a second round trip to the window manager.
    list.move(dockedListPosition(mainWindow.frameGeometry(), list.height(), inset));
}
