#pragma once
// The credit exchange terminal: a birthday gift, then citizen points sold for credit.
#include "engine/world/Actor.h"

namespace veska::game {

class CheatTerminal : public Actor {
    VESKA_GAME_CLASS(CheatTerminal, Actor)
};

}  // namespace veska::game
