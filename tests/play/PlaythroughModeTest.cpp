// The headless playthrough: a play file names its ending, milestones and account; the run prints the
// account in place of the log, takes a picture at each milestone and exits 0 only at the ending.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/module/RunVeska.h"

namespace veska::test {
namespace {

TEST(PlaythroughModeTest, TheAccountShowsWhatThePlayerDidSawAndHeardAndTheRunEndsAtItsEnding) {
    const std::string dir = ::testing::TempDir() + "playthrough_mode/";
    std::filesystem::remove_all(dir);
    const std::string play = std::string(VESKA_TEST_DATA_DIR) + "/play/Delivery.play";
    int exitCode = -1;
    const std::string account =
        RunVeska("--headless --level WorkstationA --until 60 --account --play " + play + " --milestones " + dir + " --log " + dir + "full.log 2>&1", &exitCode);
    EXPECT_EQ(exitCode, 0) << account;
    EXPECT_TRUE(LinesInOrder(account, {"input: press Interact", "page: TerminalA_UI_C.WidgetSwitcher_1 2", "sound: play VE_SFX_UserInterface_UnlockWorkstation_Cue\n", "picture: " + dir + "1-unlocked.png",
                                       "(once more)", "page: TerminalA_UI_C.WidgetSwitcher_1 3",
                                       "Ended (page: TerminalA_UI_C.WidgetSwitcher_1 3) after 0 min 0"}))
        << account;
    EXPECT_EQ(account.find("call: "), std::string::npos) << "only what the account asks for";
    EXPECT_TRUE(std::filesystem::file_size(dir + "1-unlocked.png") > 0);
    // The full log still goes where --log sends it, and the run stopped at the ending, not at 60 s.
    std::ifstream in(dir + "full.log");
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("call: Workstation.ShowUnlock()"), std::string::npos);
    EXPECT_EQ(log.find("run ended in level WorkstationA"), log.rfind("run ended in level WorkstationA"));
    EXPECT_EQ(log.find("[ 60.000]"), std::string::npos);
}

TEST(PlaythroughModeTest, ARunThatStopsBeforeItsEndingFails) {
    int exitCode = -1;
    const std::string play = std::string(VESKA_TEST_DATA_DIR) + "/play/Delivery.play";
    const std::string account = RunVeska("--headless --level WorkstationA --until 2 --account --play " + play + " 2>&1", &exitCode);
    EXPECT_EQ(exitCode, 3) << account;
    EXPECT_NE(account.find("The run stopped after 0 min 02 s of game time, before its ending."), std::string::npos) << account;
    // An account needs an ending to judge the run by.
    RunVeska("--headless --level WorkstationA --until 1 --account 2>/dev/null", &exitCode);
    EXPECT_EQ(exitCode, 2);
}

// The apartment's scripted player, as far as the game stands: out of the bedroom through its doorway,
// across the hall to the uniform workstation, refused its unlock without credit, on to the console
// and to the final door, which stays shut. Until the gift and the rest of the road land, the run
// ends before its ending.
TEST(PlaythroughModeTest, TheApartmentsScriptedPlayerWalksItsRoadSoFar) {
    int exitCode = -1;
    const std::string play = std::string(VESKA_DEFAULT_CONTENT_DIR) + "/play/Playthrough.play";
    const std::string account = RunVeska("--headless --level Apartment_PERSISTENT --until 25 --account --play " + play + " 2>&1", &exitCode);
    EXPECT_TRUE(LinesInOrder(account, {"level: opened Apartment_PERSISTENT", "widget: shown HUD_C", "page: TerminalA_UI_C.WidgetSwitcher_1 1",
                                       "call: VESKA.EnableDeactivations()", "input: press Interact", "sound: play VE_SFX_UserInterface_NotEnoughCredits_Cue",
                                       "input: press Interact", "The run stopped after 0 min 25 s"}))
        << account;
    EXPECT_EQ(account.find("widget: shown Credits_C"), std::string::npos) << "the final door held";
    EXPECT_EQ(exitCode, 3);
}

}  // namespace
}  // namespace veska::test
