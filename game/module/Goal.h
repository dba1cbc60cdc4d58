#pragma once
// One goal of the achievement system: the target, whether it was reached, its voice-over and
// the text shown when it is reached. VOSequence -1 means no sequence; the default is 0.
#include <cstdint>

#include "engine/core/Text.h"
#include "game/module/VO_Data.h"

#include "engine/object/Struct.h"

namespace veska::game {

struct Goal {
    // The registered struct ("/Game/Blueprints/Achievements/Goal.Goal"), built on first call.
    static ScriptStruct* StaticStruct();

    int32_t Target = 0;
    bool Achieved = false;
    int32_t VOSequence = 0;
    VO_Data VoiceOver;
    Text AchievementText;
};

}  // namespace veska::game
