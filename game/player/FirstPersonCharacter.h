#pragma once
// The player character: walks, looks, presses in-world screens by aiming and creates the HUD.
#include "engine/world/Actor.h"

namespace veska::game {

class FirstPersonCharacter : public Character {
    VESKA_GAME_CLASS(FirstPersonCharacter, Character)
};

}  // namespace veska::game
