#pragma once
// The two sounds of a voice-over line as played through the overseer's heads.
#include "engine/audio/SoundBase.h"

#include "engine/object/Struct.h"

namespace veska::game {

struct VO_Audio {
    // The registered struct ("/Game/Blueprints/AudioSystem/VO_Audio.VO_Audio"), built on first call.
    static ScriptStruct* StaticStruct();

    ObjectRef<SoundCue> HeadAudio;
    ObjectRef<SoundCue> Echo;
};

}  // namespace veska::game
