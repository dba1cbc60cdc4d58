#pragma once
// The sample level's sky box.
#include "engine/world/Actor.h"

namespace veska::game {

class Skybox1 : public Actor {
    VESKA_GAME_CLASS(Skybox1, Actor)
};

}  // namespace veska::game
