// The screens' events without their tree's widgets: links made at construction, the delivered
// amount's text, the two delays, the automate toggle and the workstation calls behind the buttons.
#include <gtest/gtest.h>

#include "tests/game/terminal_screens/ScreenFixture.h"

namespace veska::test {
namespace {

using Strings = std::vector<std::string>;

// The links depend on spawn order: the fixture places the credit and citizen actors before the
// workstation, whose screen looks for them when it is constructed.
TEST_F(ScreenATest, ConstructLinksTheFirstWorkstationAndTheEconomy) {
    EXPECT_EQ(screen->TerminalBase.Get(), terminal);
    EXPECT_EQ(terminal->TerminalUI.Get(), screen);
    EXPECT_EQ(screen->CreditManager.Get(), credit);
    EXPECT_EQ(screen->CitizenSystem.Get(), citizens);
    EXPECT_EQ(screen->AutoButtonText.ToString(), "Auto Job: Off");

    // The counter shows DisplayedCredit, not AvailableCredit, and a negative value is shown as it
    // is, not clamped to zero.
    credit->DisplayedCredit = 1000;
    EXPECT_EQ(screen->GetCreditAmount().ToString(), "CR: 1000");
    credit->DisplayedCredit = -5;
    EXPECT_EQ(screen->GetCreditAmount().ToString(), "CR: -5");
    citizens->TerminalActivated();
    int32_t points = 0;
    // The expected number is read back from the system, so the test does not depend on how many
    // points an activation gives.
    citizens->GetTotalCitizenPoints(points);
    Function* getter = screen->FindFunction(Name("Get_CitizenPoints"));
    ASSERT_NE(getter, nullptr);
    // The parameter block is laid out from the function itself, and the result is read from it
    // under the name ReturnValue. This checks the getter as a caller going through reflection
    // would use it.
    ParamBlock result(*getter);
    screen->ProcessEvent(getter, result);
    EXPECT_EQ(result.Get<Text>(Name("ReturnValue")).ToString(), "CP: " + std::to_string(points));

    // A second screen of the class takes the same first workstation, which then talks to it.
    auto* second = Spawn<CueRecordingTerminalA>("Second");
    // The link back holds one screen, so the later screen replaces the earlier one on the first
    // workstation, while the second workstation is left with none.
    auto* secondScreen = Cast<game::TerminalA_UI>(second->ScreenWidget->GetUserWidgetObject());
    EXPECT_EQ(secondScreen->TerminalBase.Get(), terminal);
    EXPECT_EQ(terminal->TerminalUI.Get(), secondScreen);
    EXPECT_EQ(second->TerminalUI.Get(), nullptr);
}

TEST_F(ScreenATest, WithoutEconomyOrWorkstationTheLinksReportAndTheCountersReadZero) {
    // The fixture's credit, citizens, terminal and screen belong to the world destroyed here and
    // must not be used below. The world pointer is replaced by the empty one.
    World::DestroyWorld(world);
    world = World::CreateWorld("Empty");
    world->BeginPlay();
    // Cleared after play has begun, so the three messages counted below come from the screen
    // alone.
    ClearCapturedScriptMessages();
    auto* lone = NewObject<game::TerminalA_UI>(world, "Lone");
    lone->Initialize();
    lone->ConstructForDisplay();
    EXPECT_EQ(CapturedScriptMessages().size(), 3u) << "workstation, credit account, citizen system";
    EXPECT_EQ(lone->TerminalBase.Get(), nullptr);
    EXPECT_EQ(lone->GetCreditAmount().ToString(), "CR: 0");
    EXPECT_EQ(lone->GetCitizenPointsText().ToString(), "CP: 0");
    // No workstation: a click never unlocks and nothing plays.
    lone->OnActivateClicked();
    lone->PerformJob();
    EXPECT_TRUE(Cues().empty());
}

// The limit counts characters, not value. The minus sign counts and the added plus does not:
// "-123" has four and keeps its unit, while "-1234" has five and loses it, just like "10000".
TEST(ScreenTextTest, TheEarnedCreditCarriesItsUnitBelowFiveCharacters) {
    const std::pair<int32_t, const char*> cases[] = {{0, "+0 CR"},       {40, "+40 CR"},    {9999, "+9999 CR"},
                                                     {10000, "+10000"},   {-123, "+-123 CR"}, {-1234, "+-1234"}};
    for (const auto& [earned, shown] : cases) EXPECT_EQ(game::screen::EarnedCreditString(earned), shown) << earned;
}

// The calls come at 0 and 0.5 s, the checks at 0.9 and 1.1 s. Had the second call restarted the
// delay, the overlay would still be visible at 1.1 s.
TEST_F(ScreenATest, TheNotEnoughOverlayHasOnePendingDelay) {
    screen->NotEnoughCredit();
    EXPECT_EQ(screen->NotEnoughCreditDisplay, ESlateVisibility::Visible);
    Frame(0.5f);
    screen->NotEnoughCredit();  // the cue again, but no second delay
    Frame(0.4f);
    EXPECT_EQ(screen->NotEnoughCreditDisplay, ESlateVisibility::Visible);
    Frame(0.2f);
    EXPECT_EQ(screen->NotEnoughCreditDisplay, ESlateVisibility::Hidden) << "1.0 s after the first call, hidden not collapsed";
    Frame(1.f);
    EXPECT_EQ(Cues(), (Strings{"VE_SFX_UserInterface_NotEnoughCredits_Cue", "VE_SFX_UserInterface_NotEnoughCredits_Cue"}));
}

// The second call at 0.5 s changes the text but not the delay, which has ended by 1.1 s. The last
// frame runs on to 2.1 s, so a delay of its own for the second call would show up as a second cue.
TEST_F(ScreenBTest, TheDeliveredPageHasOnePendingDelayAndPlaysItsCueWhenItCloses) {
    screen->ShowSmiley(20);
    EXPECT_EQ(screen->CreditText.ToString(), "+20 CR");
    EXPECT_TRUE(Cues().empty()) << "the cue plays when the page closes";
    Frame(0.5f);
    screen->ShowSmiley(12345);
    EXPECT_EQ(screen->CreditText.ToString(), "+12345") << "the second amount at once";
    Frame(0.6f);
    EXPECT_EQ(Cues(), (Strings{"VE_SFX_UserInterface_JobComplete_Cue"}));
    Frame(1.f);
    EXPECT_EQ(Cues().size(), 1u) << "one delay, one cue";
}

TEST_F(ScreenATest, TheAutomateButtonsSwitchTheWorkstationAndTheDisplayTogether) {
    // Switching automation on starts a stage, so the workstation needs one to run.
    terminal->Process = {Stage("Wash", 2.f)};
    EXPECT_EQ(screen->AutoJobVisibility, ESlateVisibility::Visible);
    EXPECT_EQ(screen->AutoJobDisabledVisibility, ESlateVisibility::Collapsed);
    EXPECT_EQ(screen->AutoJobEnabledVisibility, ESlateVisibility::Collapsed);
    screen->AutoJob_Unlocked();
    EXPECT_EQ(screen->AutoJobVisibility, ESlateVisibility::Collapsed);
    EXPECT_EQ(screen->AutoJobDisabledVisibility, ESlateVisibility::Visible);

    // The button is named after the state it shows, not after what it does: clicking the "off"
    // button switches automation on.
    screen->OnAutomateOffClicked();
    EXPECT_TRUE(screen->IsAutomated);
    EXPECT_TRUE(terminal->Automated);
    EXPECT_TRUE(terminal->isProcessingJob) << "switching on starts the stage";
    EXPECT_EQ(screen->AutoJobDisabledVisibility, ESlateVisibility::Collapsed);
    EXPECT_EQ(screen->AutoJobEnabledVisibility, ESlateVisibility::Visible);
    EXPECT_EQ(screen->AutoButtonText.ToString(), "Auto Job: Off") << "only Construct refreshes the text";

    // Unlocked again while on: the off button shows, the screen and the workstation stay automated.
    screen->AutoJob_Unlocked();
    EXPECT_EQ(screen->AutoJobDisabledVisibility, ESlateVisibility::Visible);
    EXPECT_EQ(screen->AutoJobEnabledVisibility, ESlateVisibility::Collapsed);
    EXPECT_TRUE(screen->IsAutomated);

    screen->OnAutomateOnClicked();
    EXPECT_FALSE(screen->IsAutomated);
    EXPECT_FALSE(terminal->Automated);
    // Two entries for two clicks: neither call of AutoJob_Unlocked played a cue.
    EXPECT_EQ(Cues(), (Strings{"VE_SFX_UserInterface_AutoOn_Cue", "VE_SFX_UserInterface_AutoOff_Cue"}));
}

// The unlock takes 40: a balance of 10 fails, and exactly 40 is enough and leaves 0. The third
// click cannot pay, yet it sounds like a success because the screen reads the result left by the
// second.
TEST_F(ScreenATest, AFailedUnlockShowsTheOverlayAndAnActiveWorkstationRepeatsTheLastOutcome) {
    credit->AvailableCredit = 10;
    screen->OnActivateClicked();
    EXPECT_EQ(screen->NotEnoughCreditDisplay, ESlateVisibility::Visible);
    EXPECT_EQ(Cues(), (Strings{"VE_SFX_UserInterface_NotEnoughCredits_Cue"}));

    credit->AvailableCredit = 40;
    // Emptied before each click so that the comparison covers that click alone. Cues() is
    // read-only, hence the direct call.
    PlayedCues().clear();
    screen->OnActivateClicked();
    EXPECT_TRUE(terminal->IsTerminalActive);
    EXPECT_EQ(Cues(), (Strings{"VE_SFX_UserInterface_UnlockWorkstation_Cue"}));

    // The workstation leaves the result as it was: the success repeats.
    PlayedCues().clear();
    screen->OnActivateClicked();
    EXPECT_EQ(credit->AvailableCredit, 0);
    EXPECT_EQ(Cues(), (Strings{"VE_SFX_UserInterface_UnlockWorkstation_Cue"}));
}

// Whichever job button is clicked, the cue is the same. The click on job 3 during the first stage
// does not start another stage but takes 0.1 s off the running one: 2.0 becomes 1.9.
TEST_F(ScreenCTest, EveryJobClickPlaysTheFirstStageCue) {
    terminal->Process = {Stage("Load", 2.f), Stage("Fire", 2.f)};
    screen->OnJob1Clicked();
    EXPECT_TRUE(terminal->isProcessingJob);
    screen->OnJob3Clicked();  // shortens the running stage
    EXPECT_FLOAT_EQ(terminal->CurrentDelayTime, 1.9f);
    EXPECT_EQ(Cues(), (Strings{"VE_SFX_UserInterface_FirstStageComplete_Cue", "VE_SFX_UserInterface_FirstStageComplete_Cue"}));
}

}  // namespace
}  // namespace veska::test
