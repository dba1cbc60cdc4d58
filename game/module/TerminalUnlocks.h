#pragma once
// The unlockable terminals (registered; no member uses it).
#include <cstdint>

#include "engine/object/Enum.h"

namespace veska::game {

enum class TerminalUnlocks : uint8_t { CheatTerminal, WorkstationA, WorkstationB, WorkstationC, TerminalUnlocks_MAX };

// The registered enum object ("/Game/Blueprints/Achievements/TerminalUnlocks.TerminalUnlocks"), built on first call.
Enum* StaticEnumOf(TerminalUnlocks);

}  // namespace veska::game
