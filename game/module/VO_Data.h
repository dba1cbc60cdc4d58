#pragma once
// One voice-over line: its sounds, its subtitle and the pause after it.
#include <string>

#include "engine/audio/SoundBase.h"
#include "game/module/VO_Audio.h"

#include "engine/object/Struct.h"

namespace veska::game {

struct VO_Data {
    // The registered struct ("/Game/Blueprints/AudioSystem/VO_Data.VO_Data"), built on first call.
    static ScriptStruct* StaticStruct();

    ObjectRef<SoundCue> VOAudio;
    VO_Audio VOAudioData;
    std::string VOText;
    float DelayTillNext = 0.0f;
};

}  // namespace veska::game
