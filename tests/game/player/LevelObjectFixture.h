#pragma once
// A play world of the game's level objects (their meshes, sounds and materials come from the content
// manifest, as in every game world test), advanced in frames.
#include <gtest/gtest.h>

#include "engine/content/ContentError.h"
#include "tests/game/economy/GameDoubles.h"

namespace veska::test {

class LevelObjectTest : public GameWorldTest {
protected:
    // Advances the world in frames of 0.1 s.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10.f + 0.5f); ++i) world->Tick(0.1f);
    }
};

}  // namespace veska::test
