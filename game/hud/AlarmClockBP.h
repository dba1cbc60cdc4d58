#pragma once
// The bedroom alarm clock, showing its face widget in the world.
#include "engine/world/Actor.h"

namespace veska::game {

class AlarmClockBP : public Actor {
    VESKA_GAME_CLASS(AlarmClockBP, Actor)
};

}  // namespace veska::game
