#pragma once
// The game instance: carries the three player options for the whole run.
#include "engine/world/GameInstance.h"

namespace veska::game {

class VESKA_GameInstance : public GameInstance {
    VESKA_GAME_CLASS(VESKA_GameInstance, GameInstance)
};

}  // namespace veska::game
