#pragma once
// A list of voice-over lines, played in order.
#include <vector>

#include "game/module/VO_Data.h"

#include "engine/object/Struct.h"

namespace veska::game {

struct VO_Sequence {
    // The registered struct ("/Game/Blueprints/AudioSystem/VO_Sequence.VO_Sequence"), built on first call.
    static ScriptStruct* StaticStruct();

    std::vector<VO_Data> VOSequence;
};

}  // namespace veska::game
