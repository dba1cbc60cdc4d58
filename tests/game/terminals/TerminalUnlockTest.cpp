/*
 * Checks how a workstation is unlocked with credit and how its box shows and hides the screen's
 * cursor. An unlock compares the balance with the price, spends it, sets the active flag and then
 * notifies the neighbours in a fixed order. The recording doubles write these steps to the shared
 * Calls() log, some with the active flag as it stood at that moment. The cursor tests move
 * characters through the box or call the overlap handlers by name, and read the screen's
 * CursorVisibility.
 */
#include <gtest/gtest.h>

#include "engine/world/PlayerController.h"
#include "tests/game/terminals/TerminalFixture.h"

namespace veska::test {
namespace {

using Strings = std::vector<std::string>;

class TerminalUnlockTest : public TerminalWorldTest {
protected:
    // ActivateTerminal by name, with the caller's value of Activated given beforehand.
    bool Activate(bool callersValue) {
        // Activated is both given and read back, so a result equal to the preset may mean that
        // nothing was written. Tests choose the preset to tell the cases apart.
        ParamBlock block(*terminal->FindFunction("ActivateTerminal"));
        block.Set("Activated", callersValue);
        terminal->CallFunctionByName("ActivateTerminal", block);
        return block.Get<bool>("Activated");
    }
};

TEST_F(TerminalUnlockTest, AnUnlockSpendsThePriceAndNotifiesInOrder) {
    const struct {
        game::JobType type;
        const char* branch;
    } cases[] = {{game::JobType::Uniform, nullptr}, {game::JobType::Ration, "console UnlockRations"}, {game::JobType::Artillery, "console UnlockArtillery"}};
    for (const auto& c : cases) {
        // The terminal is reused, and one that is already active would skip the whole unlock.
        terminal->IsTerminalActive = false;
        terminal->TerminalType = c.type;
        terminal->TerminalUnlockCost = 50;
        credit->AvailableCredit = 50;
        Calls().clear();
        EXPECT_TRUE(Activate(false));
        const int t = static_cast<int>(c.type);
        // The flag is 0 while the credit is spent and 1 when the tracker hears of it, so it must
        // be set between the two.
        Strings expected{"spend 50 active 0", "tracker active 1", "console ActivateTerminal " + std::to_string(t), "citizen TerminalActivated",
                         "HandleTerminalUnlocks " + std::to_string(t)};
        if (c.branch) expected.push_back(c.branch);
        EXPECT_EQ(Calls(), expected);
        EXPECT_EQ(credit->AvailableCredit, 0) << "a balance equal to the price unlocks";
        EXPECT_TRUE(terminal->IsTerminalActive);
    }
}

// Both presets come back as they were given, which shows the function returns early without
// writing its output, spending or notifying.
TEST_F(TerminalUnlockTest, AnUnlockedWorkstationLeavesActivatedUnwritten) {
    terminal->IsTerminalActive = true;
    credit->AvailableCredit = 1000;
    EXPECT_TRUE(Activate(true));
    EXPECT_FALSE(Activate(false));
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(credit->AvailableCredit, 1000);
}

TEST_F(TerminalUnlockTest, ShortCreditTellsTheScreenAndChangesNothingUntilEnoughIsEarned) {
    // One short of the default price of 40. The preset true must come back false, so a refusal,
    // unlike an already active terminal, does write the output. Earning 1 more then makes the
    // balance exactly enough.
    credit->AvailableCredit = 39;
    EXPECT_FALSE(Activate(true));
    EXPECT_EQ(Calls(), (Strings{"RecordingScreenB NotEnoughCredit"}));
    EXPECT_FALSE(terminal->IsTerminalActive);
    EXPECT_EQ(credit->AvailableCredit, 39);

    credit->EarnedCredit(1);
    EXPECT_TRUE(Activate(false));
    EXPECT_EQ(credit->AvailableCredit, 0);
}

// Each link is checked separately: the price is still spent and the unlock succeeds with all four
// gone.
TEST_F(TerminalUnlockTest, MissingNeighboursSkipOnlyTheirNotification) {
    terminal->TerminalTracker = nullptr;
    terminal->UpgradeTerminal = nullptr;
    terminal->AchievementManager = nullptr;
    terminal->CitizenSystem = nullptr;
    credit->AvailableCredit = 40;
    EXPECT_TRUE(Activate(false));
    EXPECT_EQ(Calls(), (Strings{"spend 40 active 0"}));
}

TEST_F(TerminalUnlockTest, WithoutACreditAccountConstructionReportsAndEveryUnlockFails) {
    // The fixture's world holds the economy actors, so a bare one replaces it. The fixture's actor
    // pointers belong to the destroyed world and must not be used from here on.
    World::DestroyWorld(world);
    world = World::CreateWorld("NoEconomy");
    world->BeginPlay();
    ClearCapturedScriptMessages();
    auto* lone = Spawn<game::Terminal>("Lone");
    // One report per missing economy class from the construction script, then three from the
    // screen's links (no workstation A, credit account or citizen system).
    EXPECT_EQ(CapturedScriptMessages().size(), 5u);
    EXPECT_TRUE(WasScriptMessageReported("Attempted to access index 0 from array of length 0!"));
    // Starts true so that the false below can only come from the call.
    bool activated = true;
    lone->ActivateTerminal(activated);
    EXPECT_FALSE(activated);
    EXPECT_FALSE(lone->IsTerminalActive);
}

TEST_F(TerminalUnlockTest, ThePlayerWalkingThroughTheBoxTogglesTheCursor) {
    Transform away;
    away.Location = {0.f, 2000.f, 0.f};
    auto* player = world->SpawnActor<Character>("Player", away);
    world->PossessPlayer();
    auto* other = world->SpawnActor<Character>("Visitor", away);
    const Vector inside{0.f, 70.f, -40.f};
    std::vector<ESlateVisibility> seen;
    // The second pass shows that entering works again after leaving. Each move is followed by a
    // frame before the cursor is read.
    for (int pass = 0; pass < 2; ++pass) {
        player->SetActorLocation(inside);
        world->Tick(0.016f);
        seen.push_back(screen->CursorVisibility);
        player->SetActorLocation(away.Location);
        world->Tick(0.016f);
        seen.push_back(screen->CursorVisibility);
    }
    EXPECT_EQ(seen, (std::vector<ESlateVisibility>{ESlateVisibility::HitTestInvisible, ESlateVisibility::Hidden,
                                                   ESlateVisibility::HitTestInvisible, ESlateVisibility::Hidden}));
    // Neither hook sets Visible, so any cursor call caused by the visitor would replace it.
    screen->CursorVisibility = ESlateVisibility::Visible;
    other->SetActorLocation(inside);
    world->Tick(0.016f);
    other->SetActorLocation(away.Location);
    world->Tick(0.016f);
    EXPECT_EQ(screen->CursorVisibility, ESlateVisibility::Visible) << "another actor changes nothing";
}

TEST_F(TerminalUnlockTest, WithoutAPlayerAnEmptyOtherActorMatchesByIdentity) {
    // No player character in this world: an empty actor is the same object as the empty player.
    const char* begin = "BndEvt__Box_K2Node_ComponentBoundEvent_2_ComponentBeginOverlapSignature__DelegateSignature";
    const char* end = "BndEvt__Box_K2Node_ComponentBoundEvent_3_ComponentEndOverlapSignature__DelegateSignature";
    screen->CursorVisibility = ESlateVisibility::Visible;
    // The block is passed unfilled, which leaves the other actor empty; no overlap takes place in
    // the world.
    ParamBlock entered(*terminal->FindFunction(begin));
    terminal->CallFunctionByName(begin, entered);
    EXPECT_EQ(screen->CursorVisibility, ESlateVisibility::HitTestInvisible);
    ParamBlock left(*terminal->FindFunction(end));
    terminal->CallFunctionByName(end, left);
    EXPECT_EQ(screen->CursorVisibility, ESlateVisibility::Hidden);
}

}  // namespace
}  // namespace veska::test
