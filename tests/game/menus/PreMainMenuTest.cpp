// The start screen: shown by the start level, replaced by the main menu after its time; its
// handlers are the main menu's, reached only by name.
#include "engine/object/CallByName.h"
#include "game/menus/PreMainMenu.h"
#include "tests/game/menus/MenuFixture.h"

namespace veska::test {
namespace {

class PreMainMenuTest : public MenuTest {
protected:
    void SetUp() override { Start("Start"); }
};

TEST_F(PreMainMenuTest, TheStartLevelShowsTheNoticeThenTheMainMenu) {
    EXPECT_EQ(OnScreen(), std::vector<std::string>{"PreMainMenu_C"});
    EXPECT_TRUE(engine.Viewport().IsShowingMouseCursor());
    // No widget of the start screen is bound: the pointer over its middle plays nothing.
    for (MenuPoint p : {kNewGame, kSettings, kCredits, kQuit}) Click(p);
    Seconds(3.9f);
    EXPECT_EQ(OnScreen(), std::vector<std::string>{"PreMainMenu_C"});
    Seconds(0.2f);
    EXPECT_EQ(OnScreen(), std::vector<std::string>{"MainMenu_C"});
    EXPECT_EQ(Lines(), (std::vector<std::string>{"widget removed PreMainMenu_C", "widget shown MainMenu_C"}));
    Click(kCredits);
    EXPECT_EQ(OnScreen(), std::vector<std::string>{"Credits_MainMenu_C"});
}

TEST_F(PreMainMenuTest, ItsHandlersCalledByNameDoWhatTheMainMenusDo) {
    auto* start = Cast<game::PreMainMenu>(Top());
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(CallByName(start, "BndEvt__NewGame_K2Node_ComponentBoundEvent_10_OnButtonHoverEvent__DelegateSignature"));
    EXPECT_TRUE(CallByName(start, "BndEvt__Button_393_K2Node_ComponentBoundEvent_212_OnButtonClickedEvent__DelegateSignature"));
    EXPECT_EQ(OnScreen(), std::vector<std::string>{"Credits_MainMenu_C"});
    EXPECT_EQ(Lines(), (std::vector<std::string>{"sound VE_SFX_Hover_Cue", "widget removed PreMainMenu_C", "widget shown Credits_MainMenu_C",
                                                 "sound VE_SFX_ButtonPress_Cue"}));
    // Quit twice within the wait: two clicks, one quit, from a screen no longer shown.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(CallByName(start, "BndEvt__Button_395_K2Node_ComponentBoundEvent_191_OnButtonClickedEvent__DelegateSignature"));
        Frames(3);
    }
    EXPECT_FALSE(engine.IsQuitRequested());
    Frames(5);
    EXPECT_TRUE(engine.IsQuitRequested());
    EXPECT_EQ(Count("sound VE_SFX_ButtonPress_Cue"), 3);
}

}  // namespace
}  // namespace veska::test
