#pragma once
// The three upgrade paths of a workstation.
#include <cstdint>

#include "engine/object/Enum.h"

namespace veska::game {

enum class UpgradeType : uint8_t { Automatic, FasterCooldown, BetterQuality, UpgradeType_MAX };

// The registered enum object ("/Game/Blueprints/Upgrades/UpgradeType.UpgradeType"), built on first call.
Enum* StaticEnumOf(UpgradeType);

}  // namespace veska::game
