#pragma once
// The animation of the player's first-person arms.
#include "engine/world/AnimInstance.h"

namespace veska::game {

class FirstPerson_AnimBP : public AnimInstance {
    VESKA_GAME_CLASS(FirstPerson_AnimBP, AnimInstance)
};

}  // namespace veska::game
