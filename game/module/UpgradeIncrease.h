#pragma once
// A pair of citizen points and credit (registered; nothing holds one).
#include <cstdint>

#include "engine/object/Struct.h"

namespace veska::game {

struct UpgradeIncrease {
    // The registered struct ("/Game/Blueprints/Upgrades/UpgradeIncrease.UpgradeIncrease"), built on first call.
    static ScriptStruct* StaticStruct();

    int32_t CitizenPoints = 0;
    int32_t Credit = 0;
};

}  // namespace veska::game
