#pragma once

#include <QString>
#include <QWidget>

// Spoken notices: a widget that shows nothing on the screen and that screen readers hear each
// time it brings a notice. To them it is a notification, which Orca speaks as it appears whatever
// holds the focus; it stays until the next notice takes its place.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    void announce(const QString& notice);
    QString notice() const { return notice_; }

private:
    QString notice_;
};
