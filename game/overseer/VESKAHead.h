#pragma once
// The overseer's watching head: looks at random targets or at the player.
#include "engine/world/Actor.h"

namespace veska::game {

class VESKAHead : public Actor {
    VESKA_GAME_CLASS(VESKAHead, Actor)
};

}  // namespace veska::game
