#include "HostRegion.h"

#include <QWidget>

QRegion windowRegion(QSize outer, QSize client, const QList<QRect>& controls) {
    // The side borders are equally thick; what is left above the client area is the caption bar
    // plus the top border. Integer division truncates like the window system's.
    const int border = (outer.width() - client.width()) / 2;
    const int top = outer.height() - client.height() - border;

    QRegion region(0, 0, outer.width(), outer.height());
    region -= QRect(border, top, client.width(), client.height());
    for (const QRect& control : controls) region += control.translated(border, top);
    return region;
}

QRegion hostRegion(QWidget* window) {
    QList<QRect> controls;
    for (QObject* child : window->children()) {
        const auto* control = qobject_cast<const QWidget*>(child);
        if (control != nullptr && !control->isWindow() && control->isVisibleTo(window))
            controls.append(control->geometry());
    }
    return windowRegion(window->frameGeometry().size(), window->size(), controls);
}
