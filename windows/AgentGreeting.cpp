#include "AgentGreeting.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace {

// A failure status of one of the agent's calls.
class AgentCallFailed : public std::runtime_error {
public:
    explicit AgentCallFailed(std::int32_t status)
        : std::runtime_error("agent call failed with status " + std::to_string(status)) {}
};

void check(std::int32_t status) {
    if (status < 0) throw AgentCallFailed(status);
}

void moveAndPlay(IAgentCtlCharacter& character, QPoint mainTopLeft) {
    AgentVariant speed;
    speed.type = AgentVariant::Type::Int32;
    speed.int32 = 100;
    // The agent takes 16-bit screen coordinates; far-off places wrap around as they would there.
    const auto x = static_cast<std::int16_t>(mainTopLeft.x() - 80);
    const auto y = static_cast<std::int16_t>(mainTopLeft.y() + 20);
    check(character.MoveTo(x, y, speed));
    check(character.Play("PROCESS"));
}

}  // namespace

void greetWithAgent(IAgentCtlCharacter& character, QPoint mainTopLeft) noexcept {
    try {
        moveAndPlay(character, mainTopLeft);
    } catch (...) {
        // The greeting must never disturb the calculator, whatever the host's character does.
    }
}
