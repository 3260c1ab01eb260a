#include "Announcer.h"

#include <QAccessibleWidget>

namespace {

class AnnouncerAccessible final : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return static_cast<Announcer*>(widget())->notice();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* announcerAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String(Announcer::staticMetaObject.className())) return nullptr;
    return new AnnouncerAccessible(static_cast<Announcer*>(object));
}

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    // Qt asks the latest factory first.
    static const bool accessibleInstalled =
        (QAccessible::installFactory(announcerAccessible), true);
    Q_UNUSED(accessibleInstalled);
    // No pixels: nothing to paint, nothing to click.
    setGeometry(0, 0, 0, 0);
    hide();
}

void Announcer::announce(const QString& notice) {
    notice_ = notice;
    // Screen readers hear a notification when it appears: one already shown appears again.
    hide();
    show();
}
