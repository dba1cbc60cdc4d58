#pragma once
// Citizen points and levels: turns awards into points and points into levels.
#include "engine/world/Actor.h"

namespace veska::game {

class CitizenSystem : public Actor {
    VESKA_GAME_CLASS(CitizenSystem, Actor)
};

}  // namespace veska::game
