#pragma once
// The upgrade console: sells the workstations' upgrades by job branch.
#include "engine/world/Actor.h"

namespace veska::game {

class UpgradeTerminal : public Actor {
    VESKA_GAME_CLASS(UpgradeTerminal, Actor)
};

}  // namespace veska::game
