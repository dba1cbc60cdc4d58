#pragma once
// The first-person projectile; only content places or spawns it.
#include "engine/world/Actor.h"

namespace veska::game {

class FirstPersonProjectile : public Actor {
    VESKA_GAME_CLASS(FirstPersonProjectile, Actor)
};

}  // namespace veska::game
