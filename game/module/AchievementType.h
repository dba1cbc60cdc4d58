#pragma once
// The kind of an achievement.
#include <cstdint>

#include "engine/object/Enum.h"

namespace veska::game {

enum class AchievementType : uint8_t { Credit, CitizenLevel, Unlock, Job, AchievementType_MAX };

// The registered enum object ("/Game/Blueprints/Achievements/AchievementType.AchievementType"), built on first call.
Enum* StaticEnumOf(AchievementType);

}  // namespace veska::game
