#pragma once
// A named achievement of an achievement type, with a sound and a level. Not the pop-up widget
// class registered as Achievement_C.
#include <cstdint>
#include <string>

#include "engine/audio/SoundBase.h"
#include "game/module/AchievementType.h"

#include "engine/object/Struct.h"

namespace veska::game {

struct Achievement {
    // The registered struct ("/Game/Blueprints/Achievements/Achievement.Achievement"), built on first call.
    static ScriptStruct* StaticStruct();

    std::string AchievementName;
    AchievementType Type = AchievementType::Credit;
    ObjectRef<SoundBase> VoiceOver;
    int32_t Level = 0;
};

}  // namespace veska::game
