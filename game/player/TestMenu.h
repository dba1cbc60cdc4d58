#pragma once
// A test actor of the sample content.
#include "engine/world/Actor.h"

namespace veska::game {

class TestMenu : public Actor {
    VESKA_GAME_CLASS(TestMenu, Actor)
};

}  // namespace veska::game
