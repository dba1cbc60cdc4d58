// The exchange screen: the activate button (birthday, refusal, offer), yes and no, the delays
// with their entry and resume points, the sticky move-on page, the bound counters.
#include <gtest/gtest.h>

#include "engine/object/CallByName.h"
#include "tests/game/exchange/ExchangeFixture.h"

namespace veska::test {
namespace {

using game::ExchangePage;

// Drives the screen by clicks and counted frames. 64 frames make one second, so the tests can step
// to one frame before a deadline, check that nothing has changed, and then take the last frame.
class CheatTerminalScreenTest : public ExchangeWorldTest {
protected:
    // Refreshes the widget before handing it out, so that bound properties are read with their
    // present values and not with those of an earlier state.
    template <class W>
    static W* Fresh(const ObjectRef<W>& widget) {
        widget->RefreshBindings();
        return widget.Get();
    }
    static std::string Shown(const ObjectRef<TextBlock>& text) { return Fresh(text)->Text.ToString(); }
    // Past the birthday, with the buttons enabled again as the level's script does it.
    void PastTheBirthday() {
        // The first press is spent on the birthday, whose 5 s end with the buttons locked. Equal
        // bounds fix the next cooldown at 1 s, so 64 frames unlock them, and later cooldowns in
        // the same test last 1 s too. The audio log is emptied so that cue counts start at zero.
        Click(screen->ActivateTerminal);
        Frames(5 * 64);
        terminal->MinCooldown = terminal->MaxCooldown = 1.f;
        terminal->RestartCooldown();
        Frames(64);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(screen->TerminalActive);
        services.audio.ClearLog();
    }
    // The cue the terminal's audio component was given last. (A cue set while another plays is
    // restarted by the swap and then played, so the device counts it twice.)
    std::string LastCue() const { return terminal->Audio->Sound ? terminal->Audio->Sound->GetName() : std::string("none"); }
    bool ButtonsEnabled() { return Fresh(screen->ActivateTerminal)->GetIsEnabled() && Fresh(screen->ButtonUnlockTerminal)->GetIsEnabled(); }
};

TEST_F(CheatTerminalScreenTest, ConstructionLinksTheScreenAndStartsFresh) {
    EXPECT_EQ(screen->CheatTerminal.Get(), terminal);
    EXPECT_EQ(screen->CreditManager.Get(), credit);
    EXPECT_EQ(screen->CitizenSystem.Get(), citizens);
    EXPECT_EQ(Page(), ExchangePage::Activate);
    EXPECT_TRUE(screen->isFirstTime);
    EXPECT_TRUE(ButtonsEnabled());
    EXPECT_EQ(Fresh(screen->MouseCursor)->GetVisibility(), ESlateVisibility::Hidden);
    EXPECT_EQ(Fresh(screen->Overlay_0)->GetVisibility(), ESlateVisibility::Collapsed);
    EXPECT_FLOAT_EQ(screen->ColorAndOpacity.R, 0.109804f);
    EXPECT_FALSE(screen->bCanEverPaint);
    EXPECT_TRUE(screen->bCanEverTick);
}

TEST_F(CheatTerminalScreenTest, TheFirstPressIsTheBirthdayEvenWhileTheOverseerIsActive) {
    // With the overseer in standby the press would not be refused anyway, and the test would not
    // show that the birthday comes first.
    ASSERT_EQ(overseer->CurrentState, game::VESKA_PowerState::Active);
    Click(screen->ActivateTerminal);
    EXPECT_FALSE(screen->isFirstTime);
    EXPECT_EQ(Page(), ExchangePage::Birthday);
    EXPECT_EQ(Played("VE_SFX_UserInterface_BirthdayCollect_Cue"), 1);
    EXPECT_EQ(LinesPlayed(), 0) << "no condemnation";
    Frames(5 * 64 - 1);
    EXPECT_EQ(Page(), ExchangePage::Birthday);
    EXPECT_TRUE(screen->TerminalActive);
    Frames(1);
    EXPECT_EQ(Page(), ExchangePage::Activate) << "page 0 after exactly 5 s";
    EXPECT_FALSE(ButtonsEnabled()) << "locked until a cooldown the terminal starts has ended";
    // Another 60 s without a cooldown do not unlock the buttons, and they are long enough for the
    // gift of 50 on top of 1000.
    Frames(60 * 64);
    EXPECT_FALSE(ButtonsEnabled());
    EXPECT_EQ(credit->AvailableCredit, 1050) << "the terminal's gift ran meanwhile";
}

TEST_F(CheatTerminalScreenTest, WhileTheOverseerIsActiveThePressIsRefusedWithoutAPageChange) {
    PastTheBirthday();
    Click(screen->ActivateTerminal);
    EXPECT_EQ(Played("VE_SFX_UserInterface_NotEnoughCredits_Cue"), 1);
    EXPECT_EQ(Page(), ExchangePage::Activate) << "no \"ILLEGAL ACTION\"";
    EXPECT_EQ(LinesPlayed(), 1) << "below the target: punished";
    // This lock lasts 1 s, from the bounds set in PastTheBirthday, so the 64 frames below lift it.
    EXPECT_FALSE(screen->TerminalActive) << "and locked for a cooldown";
    EXPECT_EQ(manager->TimesCheated, 0);

    // At the target the refusal costs nothing but the cue.
    Frames(64);
    // Five counts as the target reached: the refusal cue plays again, but neither a line nor a
    // lock follows.
    manager->TimesCheated = 5;
    Click(screen->ActivateTerminal);
    EXPECT_EQ(LinesPlayed(), 1) << "no second line";
    EXPECT_TRUE(screen->TerminalActive);
    EXPECT_EQ(Played("VE_SFX_UserInterface_NotEnoughCredits_Cue"), 2);
}

TEST_F(CheatTerminalScreenTest, InStandbyTheOfferOpensAndYesSellsAtOnceThenLocks) {
    PastTheBirthday();
    overseer->CurrentState = game::VESKA_PowerState::Standby;
    Click(screen->ActivateTerminal);
    EXPECT_EQ(Page(), ExchangePage::Purchase);
    EXPECT_EQ(Played("VE_SFX_UserInterface_Select_Cue"), 1);
    EXPECT_EQ(screen->StoredCredits, 100);
    EXPECT_EQ(Shown(screen->TextBlock_819), "100CR = 5 CP");

    Click(screen->PurchaseScreen_SelectYes);
    EXPECT_EQ(Page(), ExchangePage::Purchased) << "\"ORDER COMPLETE\" at once";
    EXPECT_EQ(LastCue(), "VE_SFX_UserInterface_Upgrade_Cue");
    // The starting 1000 less the price of 100; the gift is not due yet.
    EXPECT_EQ(credit->AvailableCredit, 900) << "the sale ran in the same click";
    EXPECT_EQ(manager->TimesCheated, 1);
    EXPECT_TRUE(screen->TerminalActive);
    Frames(2 * 64 - 1);
    EXPECT_EQ(Page(), ExchangePage::Purchased);
    Frames(1);
    EXPECT_EQ(Page(), ExchangePage::Activate) << "the cooldown follows 2.0 s later";
    EXPECT_FALSE(screen->TerminalActive);
}

TEST_F(CheatTerminalScreenTest, YesWithTooLittleCreditShowsTheBannerForTwoSeconds) {
    PastTheBirthday();
    overseer->CurrentState = game::VESKA_PowerState::Standby;
    Click(screen->ActivateTerminal);
    // One credit short of the price, and lowered only after the offer opened, so the balance has
    // to be checked when yes is pressed.
    credit->AvailableCredit = 99;
    Click(screen->PurchaseScreen_SelectYes);
    EXPECT_EQ(Page(), ExchangePage::Purchase);
    EXPECT_EQ(Fresh(screen->Overlay_0)->GetVisibility(), ESlateVisibility::Visible);
    EXPECT_EQ(LastCue(), "VE_SFX_UserInterface_NotEnoughCredits_Cue");
    Frames(64);
    // This press comes 1 s after the first. If it restarted the delay, the banner would stay until
    // 3 s; it goes at 2 s, which is 64 + 63 + 1 frames.
    Click(screen->PurchaseScreen_SelectYes);  // a second within the 2 s: the first delay holds
    Frames(64 - 1);
    EXPECT_EQ(screen->NotEnoughCreditsDisplay, ESlateVisibility::Visible);
    Frames(1);
    EXPECT_EQ(screen->NotEnoughCreditsDisplay, ESlateVisibility::Collapsed) << "2.0 s after the first";
    EXPECT_EQ(screen->StoredCredits, 100);
    EXPECT_EQ(Page(), ExchangePage::Purchase);
    EXPECT_EQ(credit->AvailableCredit, 99) << "no purchase";
    EXPECT_EQ(manager->TimesCheated, 0);
}

TEST_F(CheatTerminalScreenTest, NoReturnsToPageZeroStillEnabledAndTheNextPressAsksAgain) {
    PastTheBirthday();
    overseer->CurrentState = game::VESKA_PowerState::Standby;
    Click(screen->ActivateTerminal);
    Click(screen->PurchaseScreen_SelectNo);
    EXPECT_EQ(Page(), ExchangePage::Activate);
    EXPECT_TRUE(ButtonsEnabled());
    EXPECT_EQ(LastCue(), "VE_SFX_UserInterface_Select_Cue");
    // Five minutes without a sale show that the no button leaves no purchase pending.
    Frames(300 * 64);
    EXPECT_EQ(manager->TimesCheated, 0) << "no sale";
    // Standby let the first press through. Making the overseer active tells a fresh question from
    // a remembered answer, which would open the offer again.
    overseer->CurrentState = game::VESKA_PowerState::Active;
    Click(screen->ActivateTerminal);
    EXPECT_EQ(Page(), ExchangePage::Activate) << "refused: the overseer is asked again";
}

TEST_F(CheatTerminalScreenTest, TheOfferLineIsTheDigitsThenTheUnit) {
    // The price is printed without separators and keeps its minus sign; the "5 CP" part is the
    // same for each price.
    const std::pair<int32_t, const char*> cases[] = {{250, "250CR = 5 CP"}, {0, "0CR = 5 CP"}, {-40, "-40CR = 5 CP"}, {12345, "12345CR = 5 CP"}};
    for (const auto& [price, line] : cases) {
        screen->CreateCreditText(price);
        EXPECT_EQ(Shown(screen->TextBlock_819), line);
    }
    // The price comes from the terminal, so without one the offer still opens and falls back to 0.
    screen->CheatTerminal = nullptr;
    screen->ShowPurchaseMenu();
    EXPECT_EQ(Shown(screen->TextBlock_819), "0CR = 5 CP") << "no terminal: a price of 0";
}

TEST_F(CheatTerminalScreenTest, OnceTheMoveOnPageShowsNothingBringsPageZeroBack) {
    Click(screen->ActivateTerminal);  // the birthday's 5 s
    // Two delays are now pending, ending 3 s and 5 s from here. The page changes after 1 s, and
    // the 10 s that follow cover both ends.
    screen->StartCooldown(3.f);       // and a cooldown, pending
    Frames(64);
    CallByName(terminal, "MoveToNextArea");
    EXPECT_EQ(Page(), ExchangePage::NextArea);
    Frames(10 * 64);
    EXPECT_EQ(Page(), ExchangePage::NextArea) << "the pending delays end without a page change";
    // Three more ways off the page are tried: a new cooldown, the warning and the no button. The 3
    // s afterwards outlast the warning's own return to page 0 after 1 s.
    terminal->RestartCooldown();
    screen->HandlePlayerSeen();
    Click(screen->PurchaseScreen_SelectNo);
    Frames(3 * 64);
    EXPECT_EQ(Page(), ExchangePage::NextArea);
}

// The real road: the last citizen-level goal ends the area, and the manager reaches the terminal by name.
TEST_F(CheatTerminalScreenTest, TheEndOfTheAreaReachesTheTerminalAndItsMoveOnPageStays) {
    manager->CheatTerminal = terminal;
    manager->VeskaAI = overseer;
    game::Goal last;
    last.Target = 1;
    // With a single goal whose target is 1, one HandleCitizenLevels call completes the list and
    // ends the area.
    manager->CitizenLevelGoals = {last};
    Click(screen->ActivateTerminal);  // the birthday's 5 s and the gift's 31 s are pending
    EXPECT_EQ(Logged([&] { manager->HandleCitizenLevels(); }), "") << "no call by name that cannot match";
    EXPECT_EQ(Page(), ExchangePage::NextArea);
    // 40 s outlast both pending delays, the 5 s of the birthday and the 31 s of the gift.
    Frames(40 * 64);
    EXPECT_EQ(Page(), ExchangePage::NextArea) << "the birthday's end does not bring page 0 back";
    EXPECT_EQ(credit->AvailableCredit, 1050) << "the gift still completes";
    EXPECT_EQ(overseer->CurrentState, game::VESKA_PowerState::Active);
}

TEST_F(CheatTerminalScreenTest, ASecondCooldownWhileOneRunsNeitherRestartsNorLengthensIt) {
    screen->StartCooldown(4.f);
    Frames(2 * 64);
    // The first cooldown ends at 4 s and this request, made at 2 s, is dropped. A restart would
    // move the end to 12 s, and a second delay queued behind the first would show as a lock during
    // the last 20 s.
    screen->StartCooldown(10.f);
    EXPECT_FALSE(screen->TerminalActive);
    Frames(2 * 64 - 1);
    EXPECT_FALSE(screen->TerminalActive);
    Frames(1);
    EXPECT_TRUE(screen->TerminalActive) << "when the first ends";
    Frames(20 * 64);
    EXPECT_TRUE(screen->TerminalActive) << "no second delay was started";
}

TEST_F(CheatTerminalScreenTest, HandlePlayerSeenShowsIllegalActionForOneSecond) {
    ASSERT_TRUE(CallByName(screen, "HandlePlayerSeen"));
    EXPECT_EQ(Page(), ExchangePage::Warning);
    EXPECT_EQ(LinesPlayed(), 1);
    Frames(32);
    // The repeat comes at 0.5 s. Page 0 is back after 32 + 31 + 1 = 64 frames, counted from the
    // first call and not from this one.
    screen->HandlePlayerSeen();  // within the second: page 0 still 1.0 s after the first
    Frames(31);
    EXPECT_EQ(Page(), ExchangePage::Warning);
    Frames(1);
    EXPECT_EQ(Page(), ExchangePage::Activate);
}

TEST_F(CheatTerminalScreenTest, TheCountersShowTheAccountsOrZero) {
    credit->DisplayedCredit = 4200;
    citizens->IndependentCitizenPoints = 7;
    EXPECT_EQ(Shown(screen->CreditDisplay), "CR: 4200");
    EXPECT_EQ(Shown(screen->CitizenPoints), "CP: 7");
    screen->CreditManager = nullptr;
    screen->CitizenSystem = nullptr;
    EXPECT_EQ(Shown(screen->CreditDisplay), "CR: 0");
    EXPECT_EQ(Shown(screen->CitizenPoints), "CP: 0");
    // The answer is set to true before each call, so a false afterwards was written by the
    // function and is not a leftover.
    bool answer = true;
    screen->CanPurchaseCP(true, answer);
    EXPECT_FALSE(answer);
    answer = true;
    screen->CanPurchaseCP(false, answer);
    EXPECT_FALSE(answer);
    EXPECT_TRUE(screen->GetText_0().IsEmpty());
}

TEST_F(CheatTerminalScreenTest, TheBoxShowsTheCursorThroughItsBinding) {
    // The box handlers are called directly with empty arguments, since only their effect on the
    // cursor matters here.
    terminal->OnBoxBeginOverlap(nullptr, nullptr, nullptr, 0, false, HitResult());
    // HitTestInvisible draws the cursor but keeps it out of hit tests, so it cannot take a click
    // meant for a button beneath it.
    EXPECT_EQ(Fresh(screen->MouseCursor)->GetVisibility(), ESlateVisibility::HitTestInvisible);
    terminal->OnBoxEndOverlap(nullptr, nullptr, nullptr, 0);
    EXPECT_EQ(Fresh(screen->MouseCursor)->GetVisibility(), ESlateVisibility::Hidden);
}

TEST_F(CheatTerminalScreenTest, WithoutATerminalTheBirthdayStillRunsSilently) {
    terminal->K2_DestroyActor();
    // Cleared once the terminal is gone, so the single message counted below comes from making the
    // new screen, whose search for a terminal finds an empty list.
    ClearCapturedScriptMessages();
    screen = MakeScreen();
    ASSERT_EQ(CapturedScriptMessages().size(), 1u);
    EXPECT_EQ(CapturedScriptMessages()[0].text, "Attempted to access index 0 from array of length 0!");
    EXPECT_EQ(screen->CheatTerminal.Get(), nullptr);
    services.audio.ClearLog();

    Click(screen->ActivateTerminal);
    EXPECT_FALSE(screen->isFirstTime);
    EXPECT_EQ(Page(), ExchangePage::Birthday);
    Frames(5 * 64);
    EXPECT_EQ(Page(), ExchangePage::Activate);
    // With no terminal to start a cooldown, the lock left by the birthday stays although page 0 is
    // back.
    EXPECT_FALSE(screen->TerminalActive);
    EXPECT_TRUE(services.audio.PlayedSounds().empty()) << "no cue without a terminal";
}

}  // namespace
}  // namespace veska::test
