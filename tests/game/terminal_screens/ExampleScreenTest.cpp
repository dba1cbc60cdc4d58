// The prototype screen: it links the first prototype terminal and announces it, and its first
// button makes that terminal greet.
#include <gtest/gtest.h>

#include "engine/core/ScriptMessages.h"
#include "game/terminal_screens/ExampleUI.h"
#include "game/terminals/ExampleTerminal.h"
#include "tests/game/economy/GameDoubles.h"

namespace veska::test {
namespace {

// Keeps order and duplicates and drops colour and duration, so a test can count how often a text
// was printed.
std::vector<std::string> Texts(const World& world) {
    std::vector<std::string> out;
    for (const ScreenMessage& m : world.GetScreenMessages()) out.push_back(m.text);
    return out;
}

class ExampleScreenTest : public GameWorldTest {};

// Spawning a terminal also builds its screen. Each screen prints the name of the terminal it
// linked, so two spawns give "First" twice and not "First", "Second".
TEST_F(ExampleScreenTest, EveryScreenTakesTheFirstTerminalAndItsFirstButtonGreets) {
    auto* first = Spawn<game::ExampleTerminal>("First");
    auto* second = Spawn<game::ExampleTerminal>("Second");
    auto* screen = Cast<game::ExampleUI>(second->Widget->GetUserWidgetObject());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Terminal.Get(), first) << "the class query's first, not the terminal showing it";
    EXPECT_EQ(Texts(*world), (std::vector<std::string>{"First", "First"}));
    const ScreenMessage announcement = world->GetScreenMessages().front();
    EXPECT_FLOAT_EQ(announcement.duration, 2.f);
    EXPECT_FLOAT_EQ(announcement.color.B, 1.f);

    // The same handler is reached by its reflected name and then directly. Each call adds one
    // "Hello", which proves that the name leads to this function.
    screen->CallFunctionByName(Name("BndEvt__Button1_K2Node_ComponentBoundEvent_100_OnButtonClickedEvent__DelegateSignature"));
    screen->BndEvt__Button1_K2Node_ComponentBoundEvent_100_OnButtonClickedEvent__DelegateSignature();
    EXPECT_EQ(Texts(*world), (std::vector<std::string>{"First", "First", "Hello", "Hello"}));
    EXPECT_FALSE(screen->bCanEverTick);
    // Each button holds its text block in the button's one slot.
    for (const char* text : {"TextBlock_108", "TextBlock_110", "TextBlock_111", "TextBlock_112"}) {
        const Widget* block = screen->GetWidgetFromName(Name(text));
        ASSERT_NE(block, nullptr) << text;
        EXPECT_EQ(block->Slot->GetName(), "ButtonSlot_0") << text;
    }
}

// The query for terminals comes back empty, so reading its first entry is reported and
// construction goes on with no terminal. The announcement is then an empty text, and the count
// stays at one after the click.
TEST_F(ExampleScreenTest, WithoutATerminalTheScreenReportsPrintsAnEmptyLineAndItsButtonDoesNothing) {
    auto* screen = NewObject<game::ExampleUI>(world, "Lone");
    // No widget component owns this screen, so the test takes both steps itself, initialising
    // before constructing.
    screen->Initialize();
    screen->ConstructForDisplay();
    EXPECT_TRUE(WasScriptMessageReported("Attempted to access index 0 from array of length 0!"));
    EXPECT_EQ(Texts(*world), (std::vector<std::string>{""}));
    screen->BndEvt__Button1_K2Node_ComponentBoundEvent_100_OnButtonClickedEvent__DelegateSignature();
    EXPECT_EQ(Texts(*world).size(), 1u);
}

}  // namespace
}  // namespace veska::test
