// The pause menu in the play level, reached from the main menu and worked through
// content/play/Game.play alone, in this process: New Game into the play level, the pause key opens
// the menu over the paused level with the cursor shown, the pointer turns the subtitles off (the HUD
// hides them) and motion blur (the console variable) and inversion (the player's look) on, resumes,
// and the player looks up inverted and walks on; the menu opens again, "MAIN MENU" opens the menu
// level 0.15 s later, and its Quit ends the run. The headless run of the same file logs the same.
// Then the two exits from the play level itself: a quit while paused, and a quit dropped by the
// level change that "MAIN MENU" started first.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/app/Engine.h"
#include "engine/app/PlayInputFeeder.h"
#include "engine/app/PlayScript.h"
#include "engine/content/ContentError.h"
#include "engine/ui/GameViewport.h"
#include "engine/world/GameplayStatics.h"
#include "engine/world/PlayerController.h"
#include "engine/world/World.h"
#include "game/economy/VESKA_GameInstance.h"
#include "game/hud/HUDWidget.h"
#include "game/menus/PauseMenu.h"
#include "game/module/RunVeska.h"
#include "game/player/FirstPersonCharacter.h"

namespace veska::test {
namespace {

constexpr float kStep = 1.f / 60.f;

class GamePausePlayTest : public ::testing::Test {
protected:
    void Start(const std::string& level, const std::string& playText) {
        engine.PreInit({"", level});
        std::string error;
        ASSERT_TRUE(engine.Init(error)) << error;
        std::vector<PlayInput> inputs;
        ASSERT_TRUE(ParsePlayScript(playText, "play", inputs, error)) << error;
        feeder = std::make_unique<PlayInputFeeder>(std::move(inputs));
    }
    void TearDown() override { engine.Exit(); }
    void RunTo(double until) {
        while (!engine.IsQuitRequested() && engine.TimeSeconds() < until - 1e-6) {
            feeder->BeforeFrame(engine);
            engine.Tick(kStep);
        }
    }
    game::FirstPersonCharacter* Player() const { return Cast<game::FirstPersonCharacter>(GetPlayerCharacter(engine.GetWorld(), 0)); }
    game::HUDWidget* Hud() const { return Cast<game::HUDWidget>(Player()->HUDReference); }
    game::PauseMenu* Menu() {
        for (UserWidget* w : engine.Viewport().Widgets())
            if (auto* menu = Cast<game::PauseMenu>(w)) return menu;
        return nullptr;
    }
    game::VESKA_GameInstance* Instance() const { return Cast<game::VESKA_GameInstance>(engine.GetGameInstance()); }
    PlayerController* Controller() const { return engine.GetWorld()->GetFirstPlayerController(); }
    static std::string Label(const ObjectRef<TextBlock>& text) { return text ? text->Text.ToString() : "(none)"; }

    Engine engine;
    std::unique_ptr<PlayInputFeeder> feeder;
};

std::string ReadGamePlay() {
    std::ifstream in(ContentDir() + "/play/Game.play");
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

TEST_F(GamePausePlayTest, FromTheMainMenuIntoTheGamePausedTheTogglesResumeAndBack) {
    Start("MainMenu", ReadGamePlay());
    RunTo(0.9);
    ASSERT_EQ(engine.CurrentLevelName(), "Apartment_PERSISTENT");
    ASSERT_NE(Hud(), nullptr);
    EXPECT_EQ(Hud()->SubtitleVisibility, ESlateVisibility::Visible);  // "Yes" to subtitles
    EXPECT_EQ(engine.Console().GetInt("r.DefaultFeature.MotionBlur"), 0);  // in step with the option
    EXPECT_FALSE(Instance()->MotionBlur);
    EXPECT_EQ(Menu(), nullptr);

    RunTo(1.1);  // the pause key
    game::PauseMenu* menu = Menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(engine.GetWorld()->IsPaused());
    EXPECT_TRUE(engine.Viewport().IsShowingMouseCursor());
    EXPECT_EQ(engine.Viewport().GetInputMode(), EInputMode::UIOnly);
    EXPECT_EQ(Label(menu->TextBlock_4), "SUBTITLES: ON");
    EXPECT_EQ(Label(menu->TextBlock_0), "MOTION BLUR: OFF");
    EXPECT_EQ(Label(menu->MouseInvert), "INVERT MOUSE: OFF");

    RunTo(1.4);
    EXPECT_EQ(Hud()->SubtitleVisibility, ESlateVisibility::Hidden);
    EXPECT_EQ(Label(menu->TextBlock_4), "SUBTITLES: OFF");
    RunTo(1.6);
    EXPECT_EQ(engine.Console().GetInt("r.DefaultFeature.MotionBlur"), 1);
    EXPECT_TRUE(Instance()->MotionBlur);
    EXPECT_EQ(Label(menu->TextBlock_0), "MOTION BLUR: ON");
    RunTo(1.8);
    EXPECT_TRUE(Player()->isInverted);
    EXPECT_EQ(Label(menu->MouseInvert), "INVERT MOUSE: ON");

    RunTo(2.0);  // RESUME
    EXPECT_FALSE(engine.GetWorld()->IsPaused());
    EXPECT_EQ(Menu(), nullptr);
    EXPECT_EQ(engine.Viewport().GetInputMode(), EInputMode::GameOnly);
    EXPECT_FALSE(engine.Viewport().IsShowingMouseCursor());
    EXPECT_FALSE(Controller()->bShowMouseCursor);

    const float pitch = Controller()->GetControlRotation().Pitch;
    RunTo(2.15);  // a look up by 4: the pitch scale is negative, so inverted the view turns upward
    EXPECT_NEAR(Controller()->GetControlRotation().Pitch - pitch, 10.f, 0.01f);
    const Vector start = Player()->K2_GetActorLocation();
    RunTo(3.4);
    EXPECT_GT((Player()->K2_GetActorLocation() - start).Size(), 100.f);  // walked on

    RunTo(3.6);  // the pause key again: a new menu, the options as they are now
    ASSERT_NE(Menu(), nullptr);
    EXPECT_NE(Menu(), menu);
    EXPECT_EQ(Label(Menu()->TextBlock_0), "MOTION BLUR: ON");
    EXPECT_EQ(Label(Menu()->MouseInvert), "INVERT MOUSE: ON");
    RunTo(3.9);  // MAIN MENU at 3.8: still waiting
    EXPECT_EQ(engine.CurrentLevelName(), "Apartment_PERSISTENT");
    RunTo(4.1);
    EXPECT_EQ(engine.CurrentLevelName(), "MainMenu");
    EXPECT_FALSE(engine.GetWorld()->IsPaused());  // the menu level starts unpaused
    EXPECT_TRUE(Instance()->MotionBlur);          // the options outlive the level
    EXPECT_TRUE(Instance()->InvertMouse);
    RunTo(6.0);  // the main menu's Quit at 4.3
    EXPECT_TRUE(engine.IsQuitRequested());
}

TEST_F(GamePausePlayTest, ReturnToDesktopQuitsWhilePausedAfterItsWait) {
    Start("Apartment_PERSISTENT", "0.3 tap Pause\n0.6 click 960 746\n0.65 click 960 746\n");
    RunTo(0.74);
    EXPECT_TRUE(engine.GetWorld()->IsPaused());
    EXPECT_FALSE(engine.IsQuitRequested());
    RunTo(2.0);
    EXPECT_TRUE(engine.IsQuitRequested());
    EXPECT_NEAR(engine.TimeSeconds(), 0.6 + 0.15 + kStep, 2 * kStep);
    EXPECT_NE(Menu(), nullptr);  // nothing is removed before the quit
}

// Both exits pending: the level change of "MAIN MENU" comes first and ends the menu's world, and
// with it the quit that was still waiting.
TEST_F(GamePausePlayTest, ALevelChangeDropsAPendingQuit) {
    Start("Apartment_PERSISTENT", "0.3 tap Pause\n0.6 click 960 664\n0.65 click 960 746\n");
    RunTo(2.0);
    EXPECT_EQ(engine.CurrentLevelName(), "MainMenu");
    EXPECT_FALSE(engine.IsQuitRequested());
}

TEST(GamePauseHeadlessTest, TheLogShowsTheLabelsTheCommandAndTheLevels) {
    int exitCode = -1;
    const std::string log = RunVeska("--headless --level MainMenu --until 6 --play " + ContentDir() + "/play/Game.play 2>/dev/null", &exitCode);
    ASSERT_EQ(exitCode, 0) << log;
    const char* inOrder[] = {"level: opened Apartment_PERSISTENT",
                             "widget: shown PauseMenu_C",
                             "viewport: cursor shown",
                             "text: PauseMenu_C.TextBlock_4: SUBTITLES: ON",
                             "text: PauseMenu_C.TextBlock_4: SUBTITLES: OFF",
                             "console: r.DefaultFeature.MotionBlur 1",
                             "text: PauseMenu_C.TextBlock_0: MOTION BLUR: ON",
                             "text: PauseMenu_C.MouseInvert: INVERT MOUSE: ON",
                             "widget: removed PauseMenu_C",
                             "viewport: cursor hidden",
                             "viewport: input GameOnly",
                             "widget: shown PauseMenu_C",
                             "level: opened MainMenu",
                             "engine: quit"};
    size_t at = 0;
    for (const char* line : inOrder) {
        const size_t found = log.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << "\n" << log;
        at = found;
    }
    EXPECT_EQ(log.find("script: error"), std::string::npos) << log;
}

}  // namespace
}  // namespace veska::test
