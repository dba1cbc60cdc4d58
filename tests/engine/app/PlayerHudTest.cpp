// The player's HUD actor: made by the world from the configured class when the player controller
// is made, and drawn once per engine frame at the viewport's size.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../content/LevelFixtures.h"
#include "engine/app/Engine.h"
#include "engine/ui/GameViewport.h"
#include "engine/world/HUD.h"
#include "engine/world/PlayerController.h"
#include "engine/world/World.h"

namespace veska::test {
namespace {

namespace fs = std::filesystem;

// Records the size passed to each draw event, so one comparison of the vector checks both how many
// draws happened and at what size.
class DrawCountingHUD : public HUD {
    VESKA_CLASS(DrawCountingHUD, HUD)

public:
    void ReceiveDrawHUD(int32_t SizeX, int32_t SizeY) { draws.push_back({SizeX, SizeY}); }
    std::vector<IntPoint> draws;
};

// The package and name given here, joined by a dot, form the path that the engine test below puts
// in its config as hudClass.
VESKA_IMPLEMENT_CLASS(DrawCountingHUD, "/Script/VeskaHudTests", "DrawCountingHUD", "Game", 0)
void DrawCountingHUD::RegisterReflection(ClassBuilder<DrawCountingHUD>& b) {
    b.Function<&DrawCountingHUD::ReceiveDrawHUD>("ReceiveDrawHUD", {"SizeX", "SizeY"}, FunctionFlags::EngineEvent);
}

TEST(PlayerHudTest, TheWorldMakesTheHudOfItsClassForThePlayer) {
    ProcessDeferredRegistrations();
    World* world = World::CreateWorld("HudWorld");
    // The class has to be set before PossessPlayer, since the HUD is made along with the player
    // controller.
    world->SetHUDClass(DrawCountingHUD::StaticClass());
    world->BeginPlay();
    PlayerController* player = world->PossessPlayer();
    // Cast gives null for a HUD of another class as well as for none, so the assert below covers
    // both.
    auto* hud = Cast<DrawCountingHUD>(player->GetHUD());
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->GetOwningPlayerController().Get(), player);
    EXPECT_EQ(hud->GetName(), "DrawCountingHUD_0");
    EXPECT_TRUE(hud->HasActorBegunPlay());
    EXPECT_EQ(world->PossessPlayer()->GetHUD(), hud);  // once per player
    hud->DrawHUD(1281, 721);
    hud->bShowHUD = false;
    // With bShowHUD off this call must leave no record, so the 1920 by 1080 size is missing from
    // the expected list.
    hud->DrawHUD(1920, 1080);
    EXPECT_EQ(hud->draws, (std::vector<IntPoint>{{1281, 721}}));
    World::DestroyWorld(world);
}

TEST(PlayerHudTest, NoHudClassOrAnotherClassGivesNoHud) {
    ProcessDeferredRegistrations();
    // The cast gives both list elements one type, which the braced list needs for deduction. Null
    // stands for no class set, and Actor for a real class that is not a HUD; at this level both
    // simply leave the player without one.
    for (Class* cls : {static_cast<Class*>(nullptr), Actor::StaticClass()}) {
        World* world = World::CreateWorld("HudWorld");
        world->SetHUDClass(cls);
        EXPECT_EQ(world->PossessPlayer()->GetHUD(), nullptr);
        World::DestroyWorld(world);
    }
}

class EngineHudTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's content
        // directory. Tests within one process share it.
        dir = fs::path(::testing::TempDir()) / ("engine-hud-" + std::to_string(::getpid())) / "content";
        fs::create_directories(dir / "levels");
        std::ofstream(dir / "assets.json") << R"({"assets": []})";
        // A second test in the same process finds the level already there, and without
        // overwrite_existing copy_file would throw.
        fs::copy_file(fs::path(VESKA_TEST_DATA_DIR) / "levels" / "Fixture.json", dir / "levels" / "Fixture.json", fs::copy_options::overwrite_existing);
        MakeFixturePicture();
    }
    // Left to each test rather than SetUp because the HUD class differs; it must run before
    // engine.Init.
    void Configure(const std::string& hudClass) {
        // The temporary stream closes at the end of this statement, so the config is fully written
        // before PreInit gets the directory.
        std::ofstream(dir / "config.json") << R"({"gameInstanceClass": "/Script/Engine.GameInstance", "startLevel": "Fixture", "hudClass": ")"
                                           << hudClass << R"("})";
        engine.PreInit({dir.string(), ""});
    }
    fs::path dir;
    Engine engine;
};

TEST_F(EngineHudTest, EveryFrameDrawsTheHudAtTheViewportSize) {
    Configure("/Script/VeskaHudTests.DrawCountingHUD");
    std::string error;
    ASSERT_TRUE(engine.Init(error)) << error;
    auto* hud = Cast<DrawCountingHUD>(engine.GetWorld()->GetFirstPlayerController()->GetHUD());
    ASSERT_NE(hud, nullptr);
    engine.Tick(0.1f);
    engine.Viewport().SetSize({1281, 721});
    engine.Tick(0.1f);
    // One record per Tick and none from Init: the first shows the viewport's size before any
    // SetSize, the second the new size.
    EXPECT_EQ(hud->draws, (std::vector<IntPoint>{{1920, 1080}, {1281, 721}}));
}

TEST_F(EngineHudTest, AClassThatIsNoHudIsAConfigurationError) {
    Configure("/Script/Engine.Actor");
    std::string error;
    EXPECT_FALSE(engine.Init(error));
    // Here, unlike with a bare World, a class that is not a HUD stops Init, and the message names
    // the file, key and value.
    EXPECT_NE(error.find("config.json: \"hudClass\": no HUD class \"/Script/Engine.Actor\""), std::string::npos) << error;
}

}  // namespace
}  // namespace veska::test
