/*
 * Checks the first-person HUD's crosshair through the two traces a draw leaves: the elements on
 * the HUD's canvas and the lines in the "hud" category of the event log. The fixture builds a
 * world that makes the HUD for its possessed player, and the tests then call DrawHUD by hand with
 * a window size. The crosshair texture is added only by the test that needs it, so the others see
 * the case without a texture.
 */
#include <gtest/gtest.h>

#include "engine/core/EventLog.h"
#include "engine/render/Texture2D.h"
#include "engine/world/Canvas.h"
#include "engine/world/PlayerController.h"
#include "engine/world/World.h"
#include "game/hud/FirstPersonHUD.h"

namespace veska::test {
namespace {

using game::FirstPersonHUD;

class FirstPersonHudTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProcessDeferredRegistrations();
        world = World::CreateWorld("CrosshairWorld");
        // The class has to be set before the player is possessed, since the HUD is fetched from
        // that player's controller.
        world->SetHUDClass(FirstPersonHUD::StaticClass());
        world->BeginPlay();
        hud = Cast<FirstPersonHUD>(world->PossessPlayer()->GetHUD());
    }
    void TearDown() override {
        World::DestroyWorld(world);
        // The texture is created by the test and not by the world, so it is destroyed separately,
        // and only if AddCrosshair ran.
        if (crosshair) DestroyObject(crosshair);
    }
    // The content's crosshair, where the HUD looks for it.
    void AddCrosshair() {
        // Package and object share one name, which is why the logged path repeats it on both sides
        // of the dot.
        crosshair = NewObject<Texture2D>(FindOrCreatePackage("/Game/UI/Images/Mouse-Cursor-Pointer"), Name("Mouse-Cursor-Pointer"));
        crosshair->Fill(16, 16, {255, 255, 255, 255});
    }
    std::vector<std::string> HudEvents() const {
        std::vector<std::string> out;
        for (const events::Event& e : log.Events())
            if (e.category == "hud") out.push_back(e.text);
        return out;
    }
    events::Capture log;
    World* world = nullptr;
    FirstPersonHUD* hud = nullptr;
    Texture2D* crosshair = nullptr;
};

TEST_F(FirstPersonHudTest, TheWorldMakesItWithItsRootAndDebugDefaults) {
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(hud->DefaultSceneRoot);
    EXPECT_EQ(hud->GetRootComponent(), hud->DefaultSceneRoot.Get());
    EXPECT_EQ(hud->DefaultSceneRoot->CreationMethod, EComponentCreationMethod::Native);
    EXPECT_EQ(hud->DebugDisplay, (std::vector<Name>{Name("AI")}));
    EXPECT_TRUE(hud->ToggledDebugCategories.empty());
}

TEST_F(FirstPersonHudTest, TheCornerSitsAtTheTruncatedCentreTwentyPixelsDown) {
    AddCrosshair();
    struct Case { int32_t w, h; Vector2D corner; const char* logged; };
    // Halves are truncated before 20 is added to Y: 1281 / 2 gives 640, and 721 / 2 gives 360, so
    // the corner is at 640,380.
    for (const Case& c : {Case{1920, 1080, {960.f, 560.f}, "at 960,560 size 16x16"}, Case{1281, 721, {640.f, 380.f}, "at 640,380 size 16x16"}}) {
        hud->DrawHUD(c.w, c.h);
        const auto& draws = hud->GetCanvas()->Draws().Elements();
        // One element after the second pass too: a draw replaces the previous frame's elements
        // instead of adding to them.
        ASSERT_EQ(draws.size(), 1u);
        EXPECT_EQ(draws[0].position, c.corner);
        EXPECT_EQ(draws[0].size, (Vector2D{16.f, 16.f}));
        EXPECT_EQ(draws[0].texture, crosshair);
        EXPECT_EQ(draws[0].color, (LinearColor{1.f, 1.f, 1.f, 1.f}));
        EXPECT_FALSE(draws[0].opaque);  // translucent
        EXPECT_EQ(HudEvents().back(), std::string("DrawTexture /Game/UI/Images/Mouse-Cursor-Pointer.Mouse-Cursor-Pointer ") + c.logged);
        Property* sizeY = hud->FindProperty("K2Node_Event_SizeY");
        EXPECT_EQ(*sizeY->ValuePtrAs<int32_t>(hud), c.h);
    }
}

TEST_F(FirstPersonHudTest, WithoutATextureTheDrawIsLoggedAndNothingIsDrawn) {
    hud->DrawHUD(1920, 1080);
    EXPECT_TRUE(hud->GetCanvas()->Draws().Elements().empty());
    // The size is logged as 16x16 even with no texture to measure, so it does not come from the
    // texture.
    EXPECT_EQ(HudEvents(), (std::vector<std::string>{"DrawTexture none at 960,560 size 16x16"}));
}

TEST_F(FirstPersonHudTest, TheSameDrawEachFrameIsLoggedOnceAndAgainWhenItChanges) {
    for (int i = 0; i < 5; ++i) hud->DrawHUD(1920, 1080);
    hud->DrawHUD(1281, 721);
    hud->DrawHUD(1281, 721);
    hud->bShowHUD = false;
    hud->DrawHUD(1281, 721);
    EXPECT_TRUE(hud->GetCanvas()->Draws().Elements().empty());
    // Five equal draws leave one line, the new size adds a second, and its repeat adds none.
    EXPECT_EQ(HudEvents(), (std::vector<std::string>{"DrawTexture none at 960,560 size 16x16", "DrawTexture none at 640,380 size 16x16"}));
}

}  // namespace
}  // namespace veska::test
