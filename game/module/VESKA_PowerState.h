#pragma once
// The power state of the overseer.
#include <cstdint>

#include "engine/object/Enum.h"

namespace veska::game {

enum class VESKA_PowerState : uint8_t { Active, Standby, VESKA_MAX };

// The registered enum object ("/Game/Blueprints/VESKA/VESKA_PowerState.VESKA_PowerState"), built on first call.
Enum* StaticEnumOf(VESKA_PowerState);

}  // namespace veska::game
