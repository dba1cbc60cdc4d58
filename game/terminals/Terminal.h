#pragma once
// The workstation: unlocked for credit, runs jobs as timed stages and pays for each finished job.
#include "engine/world/Actor.h"

namespace veska::game {

class Terminal : public Actor {
    VESKA_GAME_CLASS(Terminal, Actor)
};

}  // namespace veska::game
