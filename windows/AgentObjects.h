#pragma once

#include <cstdint>
#include <memory>
#include <string>

// The agent character a host may hand to the calculator: a small animated figure that walks up to
// the calculator and plays an animation when it first opens. The program itself never supplies one.
// Calls return a status: negative for failure, as the agent control reports it.
struct AgentVariant {
    enum class Type { Empty, Int32 };
    Type type = Type::Empty;
    std::int32_t int32 = 0;
};

class IAgentCtlCharacter {
public:
    virtual ~IAgentCtlCharacter() = default;
    virtual std::int32_t MoveTo(std::int16_t x, std::int16_t y, AgentVariant speed) = 0;
    virtual std::int32_t Play(const std::string& animation) = 0;
};

class IAgentCtlCharacterEx : public IAgentCtlCharacter {};

// A counted reference: whoever holds one keeps the character alive.
using AgentCharacterRef = std::shared_ptr<IAgentCtlCharacterEx>;
