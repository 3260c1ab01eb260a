#include "WindowSystem.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QRegion>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <QtGui/qguiapplication_platform.h>
#include <xcb/shape.h>
#include <xcb/xcb.h>

namespace {

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// The screen of the display Qt opened, as the display's name gives it (":0.1" is screen 1).
int screenNumber() {
    const QByteArray display = qgetenv("DISPLAY");
    char* host = nullptr;
    int number = 0;
    int screen = 0;
    if (!xcb_parse_display(display.constData(), &host, &number, &screen)) return 0;
    std::free(host);
    return screen;
}

// The X connection, on the X11 platform only: the offscreen platform answers to the X11 interface
// too, without a connection.
xcb_connection_t* x11Connection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootWindow(xcb_connection_t* connection) {
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int skip = screenNumber(); skip > 0 && screens.rem > 1; --skip) xcb_screen_next(&screens);
    return screens.data->root;
}

// The atom of `name`; none while nobody has named it, so that no window has it either.
xcb_atom_t atomNamed(xcb_connection_t* connection, const std::string& name) {
    const ReplyPtr<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(name.size()), name.data()),
            nullptr),
        &std::free);
    return atom ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The 32-bit values of `window`'s property `name` of `type`; empty where it has none.
std::vector<std::uint32_t> property32(xcb_connection_t* connection, xcb_window_t window,
                                      xcb_atom_t name, xcb_atom_t type) {
    constexpr std::uint32_t kMostValues = 1024;
    if (name == XCB_ATOM_NONE) return {};
    // A window that is no more answers with an error, taken here rather than left to Qt's log.
    xcb_generic_error_t* error = nullptr;
    const ReplyPtr<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, window, name, type, 0, kMostValues),
                               &error),
        &std::free);
    std::free(error);
    if (!reply || reply->format != 32) return {};
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

}  // namespace

bool windowManagerMovesOnRequest() {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr) return true;
    const xcb_window_t root = rootWindow(connection);
    const xcb_atom_t check = atomNamed(connection, "_NET_SUPPORTING_WM_CHECK");
    // The window manager names a window of its own on the root, and that window names itself; a
    // name left behind by one that has gone names a window that is no more.
    const std::vector<std::uint32_t> manager = property32(connection, root, check, XCB_ATOM_WINDOW);
    if (manager.empty() || property32(connection, manager[0], check, XCB_ATOM_WINDOW) != manager)
        return true;
    const std::vector<std::uint32_t> supported =
        property32(connection, root, atomNamed(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    return std::find(supported.begin(), supported.end(),
                     atomNamed(connection, "_NET_MOVERESIZE_WINDOW")) != supported.end();
}

bool desktopComposites() {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr) return false;
    const xcb_atom_t selection =
        atomNamed(connection, "_NET_WM_CM_S" + std::to_string(screenNumber()));
    // An atom nobody has named yet: no compositor has ever taken the selection.
    if (selection == XCB_ATOM_NONE) return false;
    const ReplyPtr<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection),
                                      nullptr),
        &std::free);
    return owner && owner->owner != XCB_WINDOW_NONE;
}

void setInputShape(QWidget& window, const QRegion& region) {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr) return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    // The X server counts in device pixels.
    const qreal ratio = window.devicePixelRatioF();
    std::vector<xcb_rectangle_t> rects;
    for (const QRect& rect : region) {
        const QRect device(QPoint(qRound(rect.left() * ratio), qRound(rect.top() * ratio)),
                           QSize(qRound(rect.width() * ratio), qRound(rect.height() * ratio)));
        rects.push_back({static_cast<std::int16_t>(device.x()),
                         static_cast<std::int16_t>(device.y()),
                         static_cast<std::uint16_t>(device.width()),
                         static_cast<std::uint16_t>(device.height())});
    }
    xcb_shape_rectangles(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT,
                         XCB_CLIP_ORDERING_UNSORTED, id, 0, 0,
                         static_cast<std::uint32_t>(rects.size()), rects.data());
    xcb_flush(connection);
}

std::optional<QPoint> placeOnScreen(const QWindow& window) {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr || window.handle() == nullptr) return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_window_t root = rootWindow(connection);
    const ReplyPtr<xcb_translate_coordinates_reply_t> place(
        xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, id, root, 0, 0), nullptr),
        &std::free);
    if (!place) return std::nullopt;
    // The X server counts in device pixels.
    return (QPointF(place->dst_x, place->dst_y) / window.devicePixelRatio()).toPoint();
}

bool heldWhole(const QWindow& window) {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr || window.handle() == nullptr) return true;
    auto id = static_cast<xcb_window_t>(window.winId());
    const auto geometry = [connection](xcb_window_t of) {
        return ReplyPtr<xcb_get_geometry_reply_t>(
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, of), nullptr),
            &std::free);
    };
    const auto own = geometry(id);
    if (!own) return true;
    for (;;) {
        const ReplyPtr<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, id), nullptr), &std::free);
        if (!tree || tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE) return true;
        id = tree->parent;
        const auto holder = geometry(id);
        if (holder && (holder->width < own->width || holder->height < own->height)) return false;
    }
}
