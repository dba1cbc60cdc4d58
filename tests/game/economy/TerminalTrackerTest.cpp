#include <gtest/gtest.h>

#include "engine/core/ScriptMessages.h"
#include "tests/game/economy/GameDoubles.h"

namespace veska::test {
namespace {

using game::TerminalB;
using game::TerminalTracker;

class TerminalTrackerTest : public GameWorldTest {
protected:
    // Workstation B passes each new price on to its screen, so the screen shows the order of writes.
    // The recording screens are linked again after every spawn: a placed workstation's own screen
    // links itself to the first workstation B when it is constructed.
    TerminalB* Tracked(const char* name, int32_t price) {
        auto* terminal = Spawn<TerminalB>(name);
        terminal->TerminalUnlockCost = price;
        tracker->Terminals.push_back(terminal);
        screens.push_back(NewObject<RecordingScreenB>(world, (std::string(name) + "Screen").c_str()));
        for (size_t i = 0; i < screens.size(); ++i) Cast<TerminalB>(tracker->Terminals[i])->SaveTerminalUI(screens[i]);
        return terminal;
    }
    void SetUp() override {
        GameWorldTest::SetUp();
        tracker = Spawn<TerminalTracker>("Tracker");
    }
    TerminalTracker* tracker = nullptr;
    std::vector<RecordingScreenB*> screens;
};

TEST_F(TerminalTrackerTest, EachUnlockWritesTheNextPriceIntoEveryTrackedWorkstation) {
    TerminalB* a = Tracked("A", 50);
    TerminalB* b = Tracked("B", 50);
    TerminalB* c = Tracked("C", 50);
    ClearCapturedScriptMessages();  // their construction scripts found no economy actors

    tracker->TerminalCostIncrease();
    for (TerminalB* t : {a, b, c}) EXPECT_EQ(t->TerminalUnlockCost, 1000);
    for (RecordingScreenB* s : screens) EXPECT_EQ(s->UnlockCostDisplay, "1000");

    tracker->TerminalCostIncrease();
    for (TerminalB* t : {a, b, c}) EXPECT_EQ(t->TerminalUnlockCost, 5000);

    for (RecordingScreenB* s : screens) s->UnlockCostDisplay.clear();
    tracker->TerminalCostIncrease();
    EXPECT_EQ(tracker->UnlockIndex, 3);
    for (TerminalB* t : {a, b, c}) EXPECT_EQ(t->TerminalUnlockCost, 5000);
    for (RecordingScreenB* s : screens) EXPECT_EQ(s->UnlockCostDisplay, "") << "nothing written after the last price";
    EXPECT_TRUE(CapturedScriptMessages().empty());
}

TEST_F(TerminalTrackerTest, TheBoundIsTheNumberOfWorkstationsAndEmptyEntriesAreSkipped) {
    TerminalB* a = Tracked("A", 50);
    tracker->Terminals.push_back(nullptr);
    tracker->TerminalCostIncrease();  // index 1 of 2 entries
    EXPECT_EQ(a->TerminalUnlockCost, 1000);
    tracker->TerminalCostIncrease();  // index 2: stops although a third price exists
    EXPECT_EQ(a->TerminalUnlockCost, 1000);

    TerminalTracker* empty = Spawn<TerminalTracker>("Empty");
    empty->TerminalCostIncrease();
    empty->TerminalCostIncrease();
    EXPECT_EQ(empty->UnlockIndex, 2);
}

TEST_F(TerminalTrackerTest, MoreWorkstationsThanPricesReportsAndKeepsThePrices) {
    tracker->TerminalUnlockCost = {50, 1000};
    TerminalB* a = Tracked("A", 50);
    Tracked("B", 50);
    Tracked("C", 50);
    ClearCapturedScriptMessages();
    tracker->TerminalCostIncrease();
    EXPECT_TRUE(CapturedScriptMessages().empty());
    tracker->TerminalCostIncrease();
    EXPECT_TRUE(WasScriptMessageReported("Attempted to access index 2 from array of length 2!"));
    EXPECT_EQ(a->TerminalUnlockCost, 1000);
}

}  // namespace
}  // namespace veska::test
