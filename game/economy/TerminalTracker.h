#pragma once
// The workstation unlock prices, raised after each unlock.
#include "engine/world/Actor.h"

namespace veska::game {

class TerminalTracker : public Actor {
    VESKA_GAME_CLASS(TerminalTracker, Actor)
};

}  // namespace veska::game
