#pragma once
// The animation of the watching head's mesh.
#include "engine/world/AnimInstance.h"

namespace veska::game {

class VeskaAnim : public AnimInstance {
    VESKA_GAME_CLASS(VeskaAnim, AnimInstance)
};

}  // namespace veska::game
