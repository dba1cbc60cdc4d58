// The pause room played through content/play/PauseRoom.play alone, in this process: the pause key
// opens the menu over the paused room with the cursor shown, the pointer turns the subtitles off
// (the HUD hides them) and motion blur (the console variable) and inversion (the player's look) on,
// resumes, and the player looks up inverted and walks on; the menu opens again and "RETURN TO
// DESKTOP" quits 0.15 s after its click. The headless run of the same file logs the same.
#include <gtest/gtest.h>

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

class PauseRoomPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.PreInit({"", "PauseRoom"});
        std::string error;
        ASSERT_TRUE(engine.Init(error)) << error;
        std::vector<PlayInput> inputs;
        ASSERT_TRUE(ReadPlayScript(ContentDir() + "/play/PauseRoom.play", inputs, error)) << error;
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
    float Pitch() const { return engine.GetWorld()->GetFirstPlayerController()->GetControlRotation().Pitch; }

    Engine engine;
    std::unique_ptr<PlayInputFeeder> feeder;
};

TEST_F(PauseRoomPlayTest, ThePauseKeyTheTogglesResumeAndQuit) {
    RunTo(0.4);
    ASSERT_NE(Hud(), nullptr);
    EXPECT_EQ(Hud()->SubtitleVisibility, ESlateVisibility::Visible);
    EXPECT_EQ(engine.Console().GetInt("r.DefaultFeature.MotionBlur"), 0);  // in step with the option
    EXPECT_FALSE(Instance()->MotionBlur);
    EXPECT_EQ(Menu(), nullptr);

    RunTo(0.6);  // the pause key
    game::PauseMenu* menu = Menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(engine.GetWorld()->IsPaused());
    EXPECT_TRUE(engine.Viewport().IsShowingMouseCursor());
    EXPECT_EQ(engine.Viewport().GetInputMode(), EInputMode::UIOnly);
    EXPECT_EQ(menu->TextBlock_4->Text.ToString(), "SUBTITLES: ON");
    EXPECT_EQ(menu->TextBlock_0->Text.ToString(), "MOTION BLUR: OFF");
    EXPECT_EQ(menu->MouseInvert->Text.ToString(), "INVERT MOUSE: OFF");

    RunTo(0.9);
    EXPECT_EQ(Hud()->SubtitleVisibility, ESlateVisibility::Hidden);
    EXPECT_EQ(menu->TextBlock_4->Text.ToString(), "SUBTITLES: OFF");
    RunTo(1.1);
    EXPECT_EQ(engine.Console().GetInt("r.DefaultFeature.MotionBlur"), 1);
    EXPECT_TRUE(Instance()->MotionBlur);
    EXPECT_EQ(menu->TextBlock_0->Text.ToString(), "MOTION BLUR: ON");
    RunTo(1.3);
    EXPECT_TRUE(Player()->isInverted);
    EXPECT_EQ(menu->MouseInvert->Text.ToString(), "INVERT MOUSE: ON");

    RunTo(1.5);  // RESUME
    EXPECT_FALSE(engine.GetWorld()->IsPaused());
    EXPECT_EQ(Menu(), nullptr);
    EXPECT_EQ(engine.Viewport().GetInputMode(), EInputMode::GameOnly);
    EXPECT_FALSE(engine.GetWorld()->GetFirstPlayerController()->bShowMouseCursor);

    const float pitch = Pitch();
    RunTo(1.65);  // look up by 4: the controller's pitch scale is negative, inverted it turns upward
    EXPECT_NEAR(Pitch() - pitch, 10.f, 0.01f);
    const Vector start = Player()->K2_GetActorLocation();
    RunTo(2.9);
    EXPECT_GT((Player()->K2_GetActorLocation() - start).Size(), 100.f);  // walked on

    RunTo(3.1);  // the pause key again: a new menu with the options as they are now
    ASSERT_NE(Menu(), nullptr);
    EXPECT_NE(Menu(), menu);
    EXPECT_EQ(Menu()->TextBlock_0->Text.ToString(), "MOTION BLUR: ON");
    RunTo(3.45);  // "RETURN TO DESKTOP" at 3.3: nothing yet
    EXPECT_FALSE(engine.IsQuitRequested());
    RunTo(5.0);
    EXPECT_TRUE(engine.IsQuitRequested());
    EXPECT_NEAR(engine.TimeSeconds(), 3.3 + 0.15 + kStep, 2 * kStep);
}

TEST(PauseRoomHeadlessTest, TheLogShowsTheLabelsTheCommandAndTheQuit) {
    int exitCode = -1;
    const std::string log = RunVeska("--headless --level PauseRoom --until 5 --play " + ContentDir() + "/play/PauseRoom.play 2>/dev/null", &exitCode);
    ASSERT_EQ(exitCode, 0) << log;
    const char* inOrder[] = {"text: PauseMenu_C.TextBlock_4: SUBTITLES: ON", "text: PauseMenu_C.TextBlock_4: SUBTITLES: OFF",
                             "console: r.DefaultFeature.MotionBlur 1",     "text: PauseMenu_C.TextBlock_0: MOTION BLUR: ON",
                             "text: PauseMenu_C.MouseInvert: INVERT MOUSE: ON", "widget: removed PauseMenu_C",
                             "widget: shown PauseMenu_C",                  "console: quit",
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
