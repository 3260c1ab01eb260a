#pragma once

class QWidget;

// Asks the window manager to leave `window` out of the task bar. Must run while the window is
// created but not yet mapped (e.g. in its show event): window managers read the state only when a
// window is mapped. Does nothing on platforms other than X11.
void keepOutOfTaskBar(QWidget& window);
