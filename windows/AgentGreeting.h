#pragma once

#include <QPoint>

#include "AgentObjects.h"

// Walks the host's agent character up to the calculator's top-left corner and has it play
// "PROCESS". A courtesy, not a feature: every failure inside is dropped without a word, and a
// failed move skips the animation.
void greetWithAgent(IAgentCtlCharacter& character, QPoint mainTopLeft) noexcept;
