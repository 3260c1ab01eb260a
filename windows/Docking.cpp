#include "Docking.h"

#include <QWidget>

QPoint dockedListPosition(const QRect& mainFrame, int listHeight, int inset) {
    const int top = mainFrame.top() - listHeight;
    const int left = mainFrame.left() + inset;
    return {left, top};
}

void dockProcessList(QWidget& list, const QWidget& mainWindow, int inset) {
    // One move to the final corner: the intermediate place after only the top edge moved would
    // show for a moment as a flicker and costs a second round trip to the window manager.
    list.move(dockedListPosition(mainWindow.frameGeometry(), list.frameGeometry().height(), inset));
}
