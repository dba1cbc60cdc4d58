// Workstation A's screen in its level, operated through the player's widget-interaction pointer:
// the unlock, a whole job through the stage buttons, the delivered page, automation, and the cursor
// following the pointer.
#include <gtest/gtest.h>

#include <memory>

#include "engine/content/LevelFile.h"
#include "engine/content/LevelLoader.h"
#include "engine/content/NullLevelScriptHost.h"
#include "engine/ui/WidgetComponent.h"
#include "engine/ui/WidgetInteractionComponent.h"
#include "engine/world/PlayerController.h"
#include "game/player/FirstPersonCharacter.h"
#include "tests/game/player/AimAtWidget.h"
#include "tests/game/terminal_screens/ScreenFixture.h"

namespace veska::test {
namespace {

// Runs a level read from its file, so the player, the workstation and the credit account are
// looked up by name and not spawned. Input goes through the pointer, and the tests then read the
// state it led to.
class ScreenInteractionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ContentAssetsInstalled());
        LevelFile file;
        std::string error;
        ASSERT_TRUE(ReadLevelFile(ContentDir() + "/levels/WorkstationA.json", file, error)) << error;
        for (PlacedActor& a : file.actors)
            if (a.name == "Player") a.transform.Location = {0.f, 70.f, 97.f};  // inside the workstation's box
        // The level's script is emptied, so the step it would take is made by hand at the end of
        // SetUp.
        file.script = {};
        level = LoadLevel(file, nullptr, error);
        ASSERT_TRUE(level) << error;
        BeginLevel(*level, host);
        world = level->world;
        terminal = Cast<game::TerminalA>(FindObjectIn(world, Name("Workstation")));
        player = Cast<game::FirstPersonCharacter>(FindObjectIn(world, Name("Player")));
        credit = Cast<game::CreditSystem>(FindObjectIn(world, Name("Credit")));
        // A cast gives null for a missing actor as well as for one of the wrong type, so this one
        // check covers both.
        ASSERT_TRUE(terminal && player && credit);
        screen = Cast<game::TerminalA_UI>(terminal->ScreenWidget->GetUserWidgetObject().Get());
        ASSERT_NE(screen, nullptr);
        terminal->ShowUnlock();  // what the level's script does
        Frame();
    }
    void TearDown() override {
        // TearDown also runs when SetUp stopped early, and then there may be no level.
        if (level) UnloadLevel(*level);
    }
    // The components tick last, so they see what the world and the delays changed in the same
    // frame.
    void Frame(float seconds = 1.f / 60.f) {
        world->Tick(seconds);
        world->TickWidgetLatentActions(seconds);
        world->TickWidgetComponents(seconds);
    }
    // Waits in whole frames and not in one long step: 1.1 s is about 66 of them.
    void Wait(float seconds) {
        for (float t = 0.f; t < seconds; t += 1.f / 60.f) Frame();
    }
    // Aiming receives Frame as a callback, so the world can advance while the player turns.
    void AimAt(Vector2D widgetPoint) {
        AimAtWidgetPoint(*player, *terminal->ScreenWidget, widgetPoint, [this] { Frame(); });
    }
    // Press and release fall in separate frames, and one more frame follows so that the click's
    // effects are in place when the caller checks them.
    void ClickAt(Vector2D widgetPoint) {
        AimAt(widgetPoint);
        player->WidgetInteraction->PressPointerKey(Key(Name("LeftMouseButton")));
        Frame();
        player->WidgetInteraction->ReleasePointerKey(Key(Name("LeftMouseButton")));
        Frame();
    }
    // In these tests 1 is the unlock page, 2 the job page and 3 the delivered page.
    int32_t Page() const { return screen->PageSwitcher->GetActiveWidgetIndex(); }

    NullLevelScriptHost host;
    std::unique_ptr<LoadedLevel> level;
    World* world = nullptr;
    game::TerminalA* terminal = nullptr;
    game::FirstPersonCharacter* player = nullptr;
    game::CreditSystem* credit = nullptr;
    game::TerminalA_UI* screen = nullptr;
};

// The centres of the buttons, in the screen's units.
const Vector2D kActivate{490.f, 286.f};
const Vector2D kJob1{179.f, 246.f};
const Vector2D kJob2{499.f, 245.f};
const Vector2D kJob3{816.f, 246.f};
const Vector2D kAutomateOff{900.f, 70.f};

TEST_F(ScreenInteractionTest, TheCursorFollowsThePointerAndShowsWhileThePlayerIsInTheBox) {
    EXPECT_EQ(screen->FirstPerson.Get(), player);
    AimAt({300.f, 200.f});
    Frame();
    auto* slot = Cast<CanvasPanelSlot>(screen->MouseCursor->Slot.Get());
    EXPECT_NEAR(slot->GetPosition().X, 300.f, 0.5f);
    EXPECT_NEAR(slot->GetPosition().Y, 200.f, 0.5f);
    EXPECT_EQ(screen->CursorVisibility, ESlateVisibility::HitTestInvisible) << "the player stands in the box";
}

// The unlock uses up the whole starting balance, so the 20 seen later is the pay for this one job.
TEST_F(ScreenInteractionTest, AJobIsUnlockedRunAndPaidThroughTheButtons) {
    EXPECT_EQ(Page(), 1);
    ClickAt(kActivate);
    EXPECT_TRUE(terminal->IsTerminalActive);
    EXPECT_EQ(Page(), 2);
    EXPECT_EQ(credit->AvailableCredit, 0);

    // The buttons follow the order of the stages, and each wait has to outlast its stage so that
    // the next click starts the next one. After the last wait the delivered page is still open; a
    // further 1.1 s closes it.
    for (Vector2D button : {kJob1, kJob2, kJob3}) {
        ClickAt(button);
        EXPECT_TRUE(terminal->isProcessingJob);
        Wait(1.1f);
    }
    EXPECT_EQ(credit->AvailableCredit, 20);
    EXPECT_EQ(Page(), 3);
    EXPECT_EQ(screen->CreditText.ToString(), "+20 CR");
    Wait(1.1f);
    EXPECT_EQ(Page(), 2);

    // Automation once bought: one click and the jobs run by themselves.
    terminal->UpgradePurchased(game::UpgradeType::Automatic);
    Frame();
    ClickAt(kAutomateOff);
    EXPECT_TRUE(terminal->Automated);
    // Long enough for three stages of at most 1.1 s each, but too short for a second payment: 20
    // becomes 40, not 60.
    Wait(3.5f);
    EXPECT_EQ(credit->AvailableCredit, 40);
}

}  // namespace
}  // namespace veska::test
