// The main menu in its level: the screen switch of three buttons, the quit wait, the hover sounds.
#include "engine/object/Class.h"
#include "engine/world/World.h"
#include "game/menus/Credits.h"
#include "tests/game/menus/MenuFixture.h"

namespace veska::test {
namespace {

class MainMenuTest : public MenuTest {
protected:
    void SetUp() override { Start("MainMenu"); }
};

TEST_F(MainMenuTest, ThreeButtonsSwitchAtOnceAndClickOnlyOnceTheNextScreenIsUp) {
    const struct {
        MenuPoint button;
        std::string next;
    } cases[] = {{kNewGame, "SubtitleRequest_C"}, {kSettings, "Settings_C"}, {kCredits, "Credits_MainMenu_C"}};
    for (const auto& c : cases) {
        std::string error;
        ASSERT_TRUE(engine.LoadLevelNow("MainMenu", error)) << error;
        // Something else on screen (beneath, so that it takes no pointer) goes too.
        veska::CreateWidget<game::Credits>(engine.GetWorld())->AddToViewport(-1);
        Move(kNowhere);
        log.Clear();
        UserWidget* menu = engine.Viewport().Widgets().front();
        Click(c.button);
        EXPECT_EQ(OnScreen(), std::vector<std::string>{c.next}) << c.next;
        EXPECT_NE(Top(), menu);
        EXPECT_EQ(Lines(), (std::vector<std::string>{kHover, "widget removed MainMenu_C", "widget removed Credits_C", "widget shown " + c.next, kClick}))
            << c.next;
    }
}

TEST_F(MainMenuTest, QuitWaitsOnceForTheFirstClickAndIsNotCancelledBySettings) {
    UserWidget* menu = Top();
    Click(kQuit);
    // One widget wait, on the menu, at the quit's fixed call site.
    const LatentActionManager& waits = engine.GetWorld()->GetLatentActionManager(LatentOwner::Widget);
    EXPECT_TRUE(waits.IsPending(menu, 2147483647));
    EXPECT_EQ(waits.Count(), 1u);
    Frames(3);
    Click(kQuit);  // 0.05 s later: the click again, no second wait
    Frames(3);
    EXPECT_FALSE(engine.IsQuitRequested());
    Click(kSettings);  // replaces the menu; the quit still comes
    EXPECT_EQ(OnScreen(), std::vector<std::string>{"Settings_C"});
    Frames(4);  // 0.167 s after the first click
    EXPECT_TRUE(engine.IsQuitRequested());
    EXPECT_EQ(Count(kClick), 3);
    EXPECT_EQ(Count("engine quit"), 1);
    EXPECT_EQ(Lines().back(), "engine quit");
}

TEST_F(MainMenuTest, TheQuitWaitIsAFifteenthOfASecondAndRunsWhilePaused) {
    Click(kQuit);
    engine.SetGamePaused(true);
    Frames(8);
    EXPECT_FALSE(engine.IsQuitRequested());
    Frames(2);
    EXPECT_TRUE(engine.IsQuitRequested());
}

TEST_F(MainMenuTest, EachButtonEnteredPlaysTheHoverSoundAndLeavingPlaysNothing) {
    Move(kNowhere);
    log.Clear();
    for (MenuPoint p : {kNewGame, kSettings, kCredits, kQuit}) {
        Move({p.x - 100, p.y});
        Move(p);  // within the same button: nothing more
    }
    Move(kNowhere);
    EXPECT_EQ(Lines(), std::vector<std::string>(4, kHover));
}

}  // namespace
}  // namespace veska::test
