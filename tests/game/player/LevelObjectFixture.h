#pragma once
// A play world whose classes resolve their used assets through the content manifest, as the game's
// level objects find their meshes, sounds and materials.
#include <gtest/gtest.h>

#include "game/module/ContentAssets.h"
#include "tests/game/economy/GameDoubles.h"

namespace veska::test {

class LevelObjectTest : public GameWorldTest {
protected:
    void SetUp() override {
        ProcessDeferredRegistrations();
        const AssetRegistry& registry = InstallContentAssets();
        ASSERT_TRUE(registry.Errors().empty()) << registry.Errors().front();
        GameWorldTest::SetUp();
    }
    // Advances the world in frames of 0.1 s.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10.f + 0.5f); ++i) world->Tick(0.1f);
    }
};

}  // namespace veska::test
