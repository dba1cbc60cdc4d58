#pragma once
// One of the overseer's glowing heads, powered up and down by timelines.
#include "engine/world/Actor.h"

namespace veska::game {

class VESKA_Head : public Actor {
    VESKA_GAME_CLASS(VESKA_Head, Actor)
};

}  // namespace veska::game
