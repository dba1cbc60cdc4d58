// The pause menu over a paused play world: its labels as the player, the HUD and the game instance
// have them when it is built, the three toggles and their effects, Resume in its order, the two
// exits after their wait (once each, also while paused), and the menu without a player, a HUD or
// the game's game instance.
#include <gtest/gtest.h>

#include "engine/world/GameplayStatics.h"
#include "game/hud/HUDWidget.h"
#include "game/menus/PauseMenu.h"
#include "tests/game/menus/MenuWorldFixture.h"

namespace veska::test {
namespace {

class PauseMenuTest : public MenuWorldTest {
protected:
    // Opens the menu as the play level's script does.
    game::PauseMenu* Open() {
        menu = Show<game::PauseMenu>();
        SetGamePaused(world, true);
        services.Viewport().SetShowMouseCursor(true);
        if (controller) controller->bShowMouseCursor = true;
        services.Viewport().SetInputMode(EInputMode::UIOnly);
        ForgetSounds();
        Step(1.f / 60.f);
        return menu;
    }
    void Click(const ObjectRef<Button>& button) {
        ASSERT_TRUE(button);
        button->OnClicked.Broadcast();
        Step(1.f / 60.f);  // painted, so the labels show their members
    }
    game::HUDWidget* Hud() const { return Cast<game::HUDWidget>(player->HUDReference); }
    std::string Subtitles() const { return Label(menu->TextBlock_4); }
    std::string Blur() const { return Label(menu->TextBlock_0); }
    std::string Invert() const { return Label(menu->MouseInvert); }

    game::PauseMenu* menu = nullptr;
};

TEST_F(PauseMenuTest, OpeningShowsTheOptionsAsTheyAre) {
    PlacePlayer(true);
    Hud()->ToggleSubtitles();  // shown (the game instance's answer was no)
    instance->InvertMouse = true;
    Open();
    EXPECT_EQ(menu->HUD_Ref.Get(), Hud());
    EXPECT_EQ(Subtitles(), "SUBTITLES: ON");
    EXPECT_EQ(Blur(), "MOTION BLUR: OFF");
    EXPECT_EQ(Invert(), "INVERT MOUSE: ON");
    EXPECT_FALSE(menu->bCanEverTick);
    EXPECT_FALSE(menu->bCanEverPaint);
    // The menu itself pauses nothing and leaves the cursor and input as its opener set them.
    EXPECT_TRUE(world->IsPaused());
    EXPECT_EQ(services.Viewport().GetInputMode(), EInputMode::UIOnly);
}

TEST_F(PauseMenuTest, SubtitlesToggleTheHudsOwnFlagSilently) {
    PlacePlayer(true);
    Open();
    ASSERT_EQ(Subtitles(), "SUBTITLES: OFF");
    Click(menu->SubtitleToggle);
    EXPECT_TRUE(Hud()->ShowSubtitles);
    EXPECT_EQ(Hud()->SubtitleVisibility, ESlateVisibility::Visible);
    EXPECT_EQ(Subtitles(), "SUBTITLES: ON");
    Click(menu->SubtitleToggle);
    EXPECT_FALSE(Hud()->ShowSubtitles);
    EXPECT_EQ(Hud()->SubtitleVisibility, ESlateVisibility::Hidden);
    EXPECT_EQ(Subtitles(), "SUBTITLES: OFF");
    Click(menu->SubtitleToggle);
    EXPECT_FALSE(instance->ShowSubtitles);  // the choice lives in this HUD only
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(PauseMenuTest, MotionBlurFlipsTheOptionAndTheConsoleVariable) {
    PlacePlayer(true);
    Open();
    Click(menu->MotionBlurToggle);
    EXPECT_TRUE(instance->MotionBlur);
    EXPECT_EQ(Blur(), "MOTION BLUR: ON");
    Click(menu->MotionBlurToggle);
    EXPECT_FALSE(instance->MotionBlur);
    EXPECT_EQ(Blur(), "MOTION BLUR: OFF");
    EXPECT_EQ(services.requests, (std::vector<std::string>{"console r.DefaultFeature.MotionBlur 1", "console r.DefaultFeature.MotionBlur 0"}));
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(PauseMenuTest, InversionReachesThePlayerAtOnce) {
    PlacePlayer(true);
    Open();
    Click(menu->MouseInvertToggle);
    EXPECT_TRUE(instance->InvertMouse);
    EXPECT_TRUE(player->isInverted);
    EXPECT_EQ(Invert(), "INVERT MOUSE: ON");
    Click(menu->MouseInvertToggle);
    EXPECT_FALSE(instance->InvertMouse);
    EXPECT_FALSE(player->isInverted);
    EXPECT_EQ(Invert(), "INVERT MOUSE: OFF");
}

TEST_F(PauseMenuTest, ResumeUndoesTheOpeningOnTheSameClick) {
    PlacePlayer(true);
    Open();
    menu->ResumeButton->OnClicked.Broadcast();
    EXPECT_EQ(Sounds(), std::vector<std::string>{kClick});
    EXPECT_FALSE(world->IsPaused());
    EXPECT_EQ(services.Viewport().GetInputMode(), EInputMode::GameOnly);
    EXPECT_EQ(controller->InputMode, EInputMode::GameOnly);
    EXPECT_FALSE(menu->IsInViewport());
    EXPECT_TRUE(Hud()->IsInViewport());
    EXPECT_FALSE(controller->bShowMouseCursor);
}

TEST_F(PauseMenuTest, MainMenuOpensTheLevelOnceAfterItsWaitWhilePaused) {
    PlacePlayer(true);
    Open();
    Click(menu->MainMenuButton);  // 1/60 s later a second click
    Click(menu->MainMenuButton);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{kClick, kClick}));
    Step(0.1f);
    EXPECT_TRUE(services.requests.empty());
    EXPECT_TRUE(menu->IsInViewport());  // still on screen and usable during the wait
    Step(0.05f);
    EXPECT_EQ(services.requests, std::vector<std::string>{"open MainMenu"});
    EXPECT_TRUE(services.Viewport().Widgets().empty());
    EXPECT_TRUE(world->IsPaused());  // the menu level starts unpaused; nothing unpauses here
    Step(0.5f);
    EXPECT_EQ(services.requests.size(), 1u);
}

TEST_F(PauseMenuTest, ReturnToDesktopQuitsAfterItsWaitWithTheMenuStillShown) {
    PlacePlayer(true);
    Open();
    Click(menu->DesktopButton);
    Click(menu->DesktopButton);
    Step(0.1f);
    EXPECT_TRUE(services.requests.empty());
    Step(0.05f);
    EXPECT_EQ(services.requests, std::vector<std::string>{"quit"});
    EXPECT_TRUE(menu->IsInViewport());
    EXPECT_EQ(Sounds(), (std::vector<std::string>{kClick, kClick}));
}

TEST_F(PauseMenuTest, WithoutAPlayerOnlyMotionBlurWorksFully) {
    instance->MotionBlur = true;
    instance->InvertMouse = true;
    Open();
    EXPECT_EQ(Subtitles(), "SUBTITLES: OFF");
    EXPECT_EQ(Blur(), "");  // the bound member was never refreshed
    EXPECT_EQ(Invert(), "INVERT MOUSE: OFF");
    Click(menu->SubtitleToggle);
    EXPECT_EQ(Subtitles(), "SUBTITLES: OFF");
    Click(menu->MotionBlurToggle);
    EXPECT_FALSE(instance->MotionBlur);
    EXPECT_EQ(Blur(), "MOTION BLUR: OFF");
    Click(menu->MouseInvertToggle);
    EXPECT_FALSE(instance->InvertMouse);     // the option changes
    EXPECT_EQ(Invert(), "INVERT MOUSE: OFF");  // but the label is not refreshed (it said OFF before too)
    Click(menu->MouseInvertToggle);
    EXPECT_TRUE(instance->InvertMouse);
    EXPECT_EQ(Invert(), "INVERT MOUSE: OFF");  // stale
}

TEST_F(PauseMenuTest, APlayerWithoutAHudKeepsTheSubtitleLabel) {
    PlacePlayer(false);
    instance->InvertMouse = true;
    Open();
    EXPECT_EQ(menu->HUD_Ref.Get(), nullptr);
    EXPECT_EQ(Subtitles(), "SUBTITLES: OFF");
    EXPECT_EQ(Invert(), "INVERT MOUSE: ON");
    EXPECT_EQ(Blur(), "MOTION BLUR: OFF");
    Click(menu->SubtitleToggle);
    EXPECT_EQ(Subtitles(), "SUBTITLES: OFF");
}

TEST_F(PauseMenuTest, AnotherGameInstanceLeavesBothOptionTogglesIdle) {
    PlacePlayer(true);
    UseEngineGameInstance();
    Open();
    EXPECT_EQ(Blur(), "");
    EXPECT_EQ(Invert(), "INVERT MOUSE: OFF");
    Click(menu->MotionBlurToggle);
    Click(menu->MouseInvertToggle);
    EXPECT_TRUE(services.requests.empty());
    EXPECT_FALSE(player->isInverted);
    EXPECT_EQ(Blur(), "");
    // The HUD's flag does not depend on the game instance.
    Click(menu->SubtitleToggle);
    EXPECT_EQ(Subtitles(), "SUBTITLES: ON");
}

}  // namespace
}  // namespace veska::test
