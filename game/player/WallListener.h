#pragma once
// Releases the locks of a wall one by one as the citizen level rises.
#include "engine/world/Actor.h"

namespace veska::game {

class WallListener : public Actor {
    VESKA_GAME_CLASS(WallListener, Actor)
};

}  // namespace veska::game
