/*
 * Writes window properties straight to the X server over Qt's own connection. Both public
 * functions stop early when there is no X11 connection, then take the native window id, resolve
 * the atoms they need, replace one property and flush. The state list is read before it is written
 * back, while the title is simply overwritten.
 */
#include "WindowListHints.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

namespace {

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
    const std::size_t length = std::char_traits<char>::length(name);
    // The 0 has the server create the atom if the name is new, so none comes back only when the
    // request fails.
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(length), name);
    // xcb allocates replies with malloc and leaves them to the caller, hence std::free as the
    // deleter.
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::vector<xcb_atom_t> atomList(xcb_connection_t* connection, xcb_window_t window,
                                 xcb_atom_t property) {
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, property, XCB_ATOM_ATOM, 0, 1024);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    // A property that is not set answers with format 0 and type none, which gives an empty list
    // here.
    if (!reply || reply->format != 32 || reply->type != XCB_ATOM_ATOM) return {};
    const auto* first = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    return {first, first + reply->value_len};
}

void addSkipTaskBar(xcb_connection_t* connection, xcb_window_t id) {
    const xcb_atom_t state = internAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskBar = internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skipTaskBar == XCB_ATOM_NONE) return;
    // Qt writes its own states into the same property when it maps the window, keeping the ones
    // it finds there; add ours to what is already set.
    std::vector<xcb_atom_t> states = atomList(connection, id, state);
    // Leaves the property untouched when the state is already there, so repeated calls add no
    // duplicates.
    if (std::find(states.begin(), states.end(), skipTaskBar) != states.end()) return;
    states.push_back(skipTaskBar);
    // Replacing writes the whole list, so the states read above must be part of it or they would
    // be lost.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(states.size()), states.data());
}

// The X connection, on the X11 platform only: the offscreen platform answers to the X11 interface
// too, without a connection.
xcb_connection_t* x11Connection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

}  // namespace

void keepOutOfTaskBar(QWidget& window) {
    xcb_connection_t* connection = x11Connection();
    if (!connection) return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    addSkipTaskBar(connection, id);
    // xcb only queues requests; the flush sends them to the server.
    xcb_flush(connection);
}

void keepTitleAsIs(QWidget& window) {
    xcb_connection_t* connection = x11Connection();
    if (!connection) return;
    // winId() creates the native window if there is none yet, so windowHandle() below has a window
    // to return.
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t name = internAtom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = internAtom(connection, "UTF8_STRING");
    if (name == XCB_ATOM_NONE || utf8 == XCB_ATOM_NONE) return;
    // The title Qt hands to the window system, without the modification marker "[*]".
    const QByteArray title = window.windowHandle()->title().toUtf8();
    // With 8-bit items the length counts UTF-8 bytes, not characters: a title of one "é" has
    // length 2.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, name, utf8, 8,
                        static_cast<std::uint32_t>(title.size()), title.constData());
    xcb_flush(connection);
}
