// Both credits screens: Back waits 0.15 s after its first click, then the main-menu credits show a
// new main menu in the same level and the in-game credits open the level "MainMenu"; hovering
// Back plays the hover sound, also during the wait.
#include "engine/world/World.h"
#include "game/menus/Credits.h"
#include "tests/game/menus/MenuFixture.h"

namespace veska::test {
namespace {

class CreditsTest : public MenuTest {
protected:
    void SetUp() override { Start("MainMenu"); }
    // Clicks Back, moves off and on it and clicks again 5 frames later, then waits 5 more.
    void ClickBackTwice() {
        Move(kNowhere);
        log.Clear();
        Click(kCreditsBack);
        Frames(2);
        Move(kNowhere);
        Move(kCreditsBack);
        Frames(3);
        Click(kCreditsBack);
        Frames(5);  // 10 frames, 0.167 s, after the first click
    }
};

TEST_F(CreditsTest, TheMainMenuCreditsReturnToANewMainMenuOnce) {
    UserWidget* firstMenu = Top();
    Click(kCredits);
    ASSERT_EQ(OnScreen(), std::vector<std::string>{"Credits_MainMenu_C"});
    ClickBackTwice();
    EXPECT_EQ(OnScreen(), std::vector<std::string>{"MainMenu_C"});
    EXPECT_NE(Top(), firstMenu);
    EXPECT_EQ(engine.CurrentLevelName(), "MainMenu");
    EXPECT_EQ(Lines(), (std::vector<std::string>{kHover, kClick, kHover, kClick, "widget removed Credits_MainMenu_C", "widget shown MainMenu_C"}));
    // The return leaves the cursor and the input mode as they were.
    EXPECT_TRUE(engine.Viewport().IsShowingMouseCursor());
    EXPECT_TRUE(engine.Viewport().WidgetsTakePointer());
}

TEST_F(CreditsTest, TheInGameCreditsOpenTheMainMenuLevelOnce) {
    engine.RemoveAllWidgets();
    CreateWidget<game::Credits>(engine.GetWorld())->AddToViewport(0);
    ClickBackTwice();
    EXPECT_EQ(engine.CurrentLevelName(), "MainMenu");
    EXPECT_EQ(Lines(), (std::vector<std::string>{kHover, kClick, kHover, kClick, "widget removed Credits_C", "viewport cursor hidden",
                                                 "viewport input GameOnly", "level opened MainMenu", "widget shown MainMenu_C"}));
    Frames(12);
    EXPECT_EQ(Count("level opened MainMenu"), 1);
}

}  // namespace
}  // namespace veska::test
