#pragma once

#include <QPoint>

#include <optional>

class QRegion;
class QWidget;
class QWindow;

// What the calculator asks of the X window system directly, where Qt has no word for it.

// Whether a compositing manager draws the desktop of the application's X display: the owner of
// the screen's _NET_WM_CM_Sn selection, which every compositing window manager takes (XWayland's
// window manager under a Wayland compositor among them). A compositor blends a window with an
// alpha channel into what lies beneath it; without one, only the window's shape cuts it out.
// False on other platforms. Asks the X server, two round trips.
bool desktopComposites();

// Whether the window manager of the application's X display says that it moves a window where a
// program asks: it announces itself (_NET_SUPPORTING_WM_CHECK) and lists _NET_MOVERESIZE_WINDOW,
// the request for a window's place, among what it supports (_NET_SUPPORTED). X11 window managers
// and the XWayland window managers of GNOME and KDE do; those of compositors that place every X11
// window themselves (weston's, and wlroots' in sway) do not. True without a window manager, where
// windows go where they are asked, and on other platforms. Asks the X server, a few round trips.
bool windowManagerMovesOnRequest();

// Lets only `region` of `window` (logical pixels) take the pointer, the rest passing it on to
// what lies beneath; the window's drawing is not clipped. Makes the window if it is not made yet.
// Does nothing on other platforms.
void setInputShape(QWidget& window, const QRegion& region);

// Where the X server has `window` on the screen at this moment (its top-left corner, inside any
// frame), which Qt's own idea of it may lag behind; none on other platforms or for a window not
// made yet. One round trip.
std::optional<QPoint> placeOnScreen(const QWindow& window);

// Whether every window that `window` sits in up to the root (a window manager's frame) is at least
// as large as it. A window manager may take a window into a new frame of 1 x 1 pixels in the
// screen's corner, map that frame and only then size and place it (KWin does): until then the
// window is on the screen at a place nobody chose for it. True on other platforms or for a window
// not made yet. Two round trips a window it sits in.
bool heldWhole(const QWindow& window);
