// The player's cursor flag and input mode, set from game code, are what the viewport shows and
// routes the pointer by: through the widget libraries, through direct writes to the player
// controller, and through the level script's steps in a running engine.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "UiTestWidgets.h"
#include "engine/app/Engine.h"
#include "engine/core/EventLog.h"
#include "engine/ui/GameViewport.h"
#include "engine/ui/WidgetLibrary.h"
#include "engine/world/GameplayStatics.h"
#include "engine/world/PlayerController.h"
#include "engine/world/TestEngineServices.h"
#include "engine/world/World.h"

namespace veska::test {
namespace {

class PlayerInputModeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProcessDeferredRegistrations();
        world = World::CreateWorld("PlayerInputModeTest");
        services.Attach(world);
        world->BeginPlay();
        player = world->PossessPlayer();
        viewport().SetPlayer(player);
        TestScreen::onClick = nullptr;
        screen = CreateWidget<TestScreen>(world);
        screen->AddToViewport(0);
    }
    void TearDown() override {
        TestScreen::onClick = nullptr;
        viewport().Reset();
        World::DestroyWorld(world);
    }
    GameViewport& viewport() { return services.Viewport(); }
    // The test screen's button lies around (120, 105) layout units; the viewport is 1920 x 1080.
    void Click() {
        viewport().MouseMove({120, 105});
        viewport().MouseButtonDown({120, 105});
        viewport().MouseButtonUp({120, 105});
    }
    TestEngineServices services;
    World* world = nullptr;
    PlayerController* player = nullptr;
    TestScreen* screen = nullptr;
};

TEST_F(PlayerInputModeTest, TheLibraryModesRouteThePointerAndRecordThemOnThePlayer) {
    const struct {
        void (*set)(PlayerController*);
        EInputMode mode;
        int clicks;
    } cases[] = {
        {[](PlayerController* pc) { SetInputMode_UIOnlyEx(pc); }, EInputMode::UIOnly, 1},
        {[](PlayerController* pc) { SetInputMode_GameOnly(pc); }, EInputMode::GameOnly, 0},
        {[](PlayerController* pc) { SetInputMode_GameAndUIEx(pc, nullptr, EMouseLockMode::LockAlways, false); }, EInputMode::GameAndUI, 1},
    };
    for (const auto& c : cases) {
        screen->Clicks = 0;
        c.set(player);
        EXPECT_EQ(player->InputMode, c.mode);
        EXPECT_EQ(viewport().GetInputMode(), c.mode);
        Click();
        EXPECT_EQ(screen->Clicks, c.clicks) << static_cast<int>(c.mode);
    }
    SetInputMode_GameOnly(nullptr);  // no player: nothing happens
    EXPECT_EQ(viewport().GetInputMode(), EInputMode::GameAndUI);
}

TEST_F(PlayerInputModeTest, DirectWritesToThePlayerDriveTheViewportAndAreLoggedAtTheNextTick) {
    events::Capture log;
    player->bShowMouseCursor = true;
    player->SetInputMode(EInputMode::UIOnly);
    EXPECT_TRUE(viewport().IsShowingMouseCursor());
    EXPECT_EQ(viewport().GetInputMode(), EInputMode::UIOnly);
    viewport().Tick(0.f);
    viewport().Tick(0.f);  // logged once, on the change
    player->bShowMouseCursor = false;
    viewport().Tick(0.f);
    std::vector<std::string> lines;
    for (const events::Event& e : log.Events())
        if (e.category == "viewport") lines.push_back(e.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"cursor shown", "input UIOnly", "cursor hidden"}));

    // Setters of the viewport write through to the player.
    viewport().SetShowMouseCursor(true);
    EXPECT_TRUE(player->bShowMouseCursor);
}

TEST_F(PlayerInputModeTest, GameOnlyFromAClickHandlerHoldsForTheNextClickAndDropsTheHover) {
    SetInputMode_UIOnlyEx(player, screen);
    TestScreen::onClick = [](TestScreen& self) { SetInputMode_GameOnly(GetPlayerController(&self, 0)); };
    Click();
    EXPECT_EQ(screen->Clicks, 1);
    EXPECT_TRUE(screen->OkButton->IsHovered());
    Click();
    EXPECT_EQ(screen->Clicks, 1);
    EXPECT_FALSE(screen->OkButton->IsHovered());

    // A mode written straight to the player, not through the library, is obeyed too.
    player->SetInputMode(EInputMode::UIOnly);
    Click();
    EXPECT_EQ(screen->Clicks, 2);
}

TEST_F(PlayerInputModeTest, DetachingKeepsThePlayersLastValuesAndResetForgetsThem) {
    player->bShowMouseCursor = true;
    player->SetInputMode(EInputMode::GameAndUI);
    viewport().SetPlayer(nullptr);
    player->bShowMouseCursor = false;
    EXPECT_TRUE(viewport().IsShowingMouseCursor());
    EXPECT_EQ(viewport().GetInputMode(), EInputMode::GameAndUI);
    viewport().SetPlayer(player);
    viewport().Reset();
    EXPECT_EQ(viewport().GetPlayer(), nullptr);
    EXPECT_FALSE(viewport().IsShowingMouseCursor());
    EXPECT_EQ(viewport().GetInputMode(), EInputMode::GameOnly);
}

// In the engine loop the viewport follows the running world's first player: the level script's
// steps and game code write the same flag.
TEST(EnginePlayerInputModeTest, TheLevelScriptAndGameCodeShareThePlayersFlagAcrossLevels) {
    namespace fs = std::filesystem;
    ProcessDeferredRegistrations();
    const fs::path dir = fs::path(::testing::TempDir()) / ("player-input-" + std::to_string(::getpid())) / "content";
    fs::create_directories(dir / "levels");
    std::ofstream(dir / "assets.json") << R"({"assets": []})";
    std::ofstream(dir / "config.json") << R"({"gameInstanceClass": "/Script/Engine.GameInstance", "startLevel": "Menu"})";
    std::ofstream(dir / "levels" / "Menu.json")
        << R"({"actors": [{"name": "P", "class": "/Script/Engine.Character"}], "player": "P", "script": {"beginPlay": [)"
           R"({"do": "showCursor", "value": true}, {"do": "setInputMode", "mode": "UIOnly"}]}})";
    std::ofstream(dir / "levels" / "Play.json") << R"({"actors": [{"name": "P", "class": "/Script/Engine.Character"}], "player": "P"})";
    Engine engine;
    engine.PreInit({dir.string(), ""});
    std::string error;
    ASSERT_TRUE(engine.Init(error)) << error;
    engine.Tick(1.f / 60.f);
    PlayerController* pc = engine.GetWorld()->GetFirstPlayerController();
    EXPECT_EQ(engine.Viewport().GetPlayer(), pc);
    EXPECT_TRUE(pc->bShowMouseCursor);
    EXPECT_EQ(pc->InputMode, EInputMode::UIOnly);

    pc->bShowMouseCursor = false;  // as a menu does before it leaves the level
    EXPECT_FALSE(engine.Viewport().IsShowingMouseCursor());
    engine.OpenLevel("Play");
    engine.Tick(1.f / 60.f);
    engine.Tick(1.f / 60.f);
    PlayerController* next = engine.GetWorld()->GetFirstPlayerController();
    EXPECT_EQ(engine.Viewport().GetPlayer(), next);
    EXPECT_EQ(engine.Viewport().GetInputMode(), EInputMode::GameOnly);
    EXPECT_FALSE(engine.Viewport().WidgetsTakePointer());
    engine.Exit();
}

}  // namespace
}  // namespace veska::test
