#pragma once

// The test kit's agent character: it records every call, optionally with what the caller's state
// was at the time, and answers with the statuses (or throws) it is told to.

#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>
#include <string>

#include "AgentObjects.h"

namespace testkit {

class FakeCharacter : public IAgentCtlCharacterEx {
public:
    FakeCharacter() = default;
    // `context` is appended to each MoveTo call as it is recorded, e.g. " list open".
    explicit FakeCharacter(std::function<QString()> context) : context_(std::move(context)) {}

    std::int32_t MoveTo(std::int16_t x, std::int16_t y, AgentVariant speed) override {
        calls << QStringLiteral("MoveTo(%1, %2, %3)%4")
                     .arg(x)
                     .arg(y)
                     .arg(speed.type == AgentVariant::Type::Int32 ? speed.int32 : -1)
                     .arg(context_ ? context_() : QString());
        if (moveThrows) throw std::runtime_error("agent gone");
        return moveStatus;
    }
    std::int32_t Play(const std::string& animation) override {
        calls << QStringLiteral("Play(%1)").arg(QString::fromStdString(animation));
        if (playThrows) throw 42;  // not even a std::exception
        return playStatus;
    }

    // The animations played: one per greeting.
    qsizetype greetings() const { return calls.filter(QStringLiteral("Play(")).size(); }

    QStringList calls;
    std::int32_t moveStatus = 0;
    std::int32_t playStatus = 0;
    bool moveThrows = false;
    bool playThrows = false;

private:
    std::function<QString()> context_;
};

}  // namespace testkit
