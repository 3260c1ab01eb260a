#pragma once

#include <QString>
#include <QStringList>

// The tape's lines, kept by the calculator window while no process list shows them.
class Tape {
public:
    void append(const QString& line) { lines_.append(line); }
    void clear() { lines_.clear(); }
    const QStringList& lines() const { return lines_; }

private:
    QStringList lines_;
};
