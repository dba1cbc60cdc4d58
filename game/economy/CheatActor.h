#pragma once
// The debug actor that adds credit and citizen points on two input actions.
#include "engine/world/Actor.h"

namespace veska::game {

class CheatActor : public Actor {
    VESKA_GAME_CLASS(CheatActor, Actor)
};

}  // namespace veska::game
