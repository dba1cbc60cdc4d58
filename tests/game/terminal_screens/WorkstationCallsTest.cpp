// Every call a workstation makes into its screen, by name, reaches the real screen function with
// the screen's own parameter names: each variant's hooks, run once against its linked screen. The
// call helper reports a missing function or a mismatched argument; none may be reported.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/game/terminal_screens/ScreenFixture.h"

namespace veska::test {
namespace {

// What the calls logged (the call helper's reports go to the log).
template <class F>
std::string Logged(F calls) {
    log::Flush();  // what earlier calls left folded belongs to them, not to `calls`
    testing::internal::CaptureStderr();
    calls();
    log::Flush();
    return testing::internal::GetCapturedStderr();
}

// Runs every hook of the workstation and checks that each reached the screen.
template <class Workstation, class Screen>
void RunEveryHook(Workstation& terminal, Screen& screen) {
    ASSERT_EQ(terminal.TerminalUI.Get(), &screen);
    terminal.ShowCursor();
    EXPECT_EQ(screen.CursorVisibility, ESlateVisibility::HitTestInvisible);
    terminal.HideCursor();
    EXPECT_EQ(screen.CursorVisibility, ESlateVisibility::Hidden);
    terminal.NotEnoughCredit();
    EXPECT_EQ(screen.NotEnoughCreditDisplay, ESlateVisibility::Visible);
    terminal.AutoUnlocked();
    EXPECT_EQ(screen.AutoJobDisabledVisibility, ESlateVisibility::Visible);
    terminal.UpdateUI_JobIndex(2);
    EXPECT_EQ(screen.CurrentJobIndex, 2);
    terminal.ShowSmiley(35);
    EXPECT_EQ(screen.CreditText.ToString(), "+35 CR");
    terminal.CallFunctionByName(Name("ShowUnlock"));
    terminal.MoveToNextArea();
}

TEST_F(ScreenATest, EveryHookOfWorkstationAReachesItsScreen) {
    const std::string log = Logged([&] { RunEveryHook(*terminal, *screen); });
    EXPECT_EQ(log.find("LogObject"), std::string::npos) << log;
    // The ring events keep their flag: a mismatched parameter name would leave it false.
    terminal->EnableJobRing();
    EXPECT_TRUE(*screen->FindProperty(Name("K2Node_CustomEvent_Enable"))->ValuePtrAs<bool>(screen));
    terminal->DisableJobRing();
    EXPECT_FALSE(*screen->FindProperty(Name("K2Node_CustomEvent_Enable"))->ValuePtrAs<bool>(screen));
    terminal->UpdateUnlockCostUI();  // A's screen shows a fixed price: nothing to write
    EXPECT_TRUE(CapturedScriptMessages().empty());
}

TEST_F(ScreenBTest, EveryHookOfWorkstationBReachesItsScreen) {
    const std::string log = Logged([&] { RunEveryHook(*terminal, *screen); });
    EXPECT_EQ(log.find("LogObject"), std::string::npos) << log;
    // The ring events keep their flag: a mismatched parameter name would leave it false.
    terminal->EnableJobRing();
    EXPECT_TRUE(*screen->FindProperty(Name("K2Node_CustomEvent_Enabled"))->ValuePtrAs<bool>(screen));
    terminal->TerminalUnlockCost = 1000;
    terminal->UpdateUnlockCostUI();
    EXPECT_EQ(screen->UnlockCostDisplay, "1000");
    EXPECT_TRUE(CapturedScriptMessages().empty());
}

TEST_F(ScreenCTest, EveryHookOfWorkstationCReachesItsScreen) {
    const std::string log = Logged([&] { RunEveryHook(*terminal, *screen); });
    EXPECT_EQ(log.find("LogObject"), std::string::npos) << log;
    // The ring events keep their flag: a mismatched parameter name would leave it false.
    terminal->EnableJobRing();
    EXPECT_TRUE(*screen->FindProperty(Name("K2Node_CustomEvent_Enabled"))->ValuePtrAs<bool>(screen));
    terminal->TerminalUnlockCost = 0;
    terminal->UpdateUnlockCostUI();
    EXPECT_EQ(screen->UnlockCostDisplay, "0");
    EXPECT_TRUE(CapturedScriptMessages().empty());
}

}  // namespace
}  // namespace veska::test
