#pragma once
// The prototype terminal.
#include "engine/world/Actor.h"

namespace veska::game {

class ExampleTerminal : public Actor {
    VESKA_GAME_CLASS(ExampleTerminal, Actor)
};

}  // namespace veska::game
