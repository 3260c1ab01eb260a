#pragma once

class QWidget;

// What task bars and window lists make of a window. Both must run while the window is created but
// not yet mapped (e.g. in its show event): window managers read these when a window is mapped.
// They do nothing on platforms other than X11.

// Asks the window manager to leave `window` out of the task bar.
void keepOutOfTaskBar(QWidget& window);

// Window lists read a window's title from _NET_WM_NAME, where Qt appends the application's
// display name to every title that does not already end with it. Puts the window's own title
// there, as it is.
void keepTitleAsIs(QWidget& window);
