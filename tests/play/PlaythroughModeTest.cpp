// The headless playthrough: a play file names its ending, milestones and account; the run prints the
// account in place of the log, takes a picture at each milestone and exits 0 only at the ending.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/CpuCanvas.h"
#include "game/module/RunVeska.h"
#include "TestFolder.h"

namespace veska::test {
namespace {

TEST(PlaythroughModeTest, TheAccountShowsWhatThePlayerDidSawAndHeardAndTheRunEndsAtItsEnding) {
    const std::string dir = veska::test::TestFolder("playthrough-mode").string() + "/";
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

TEST(PlaythroughModeTest, AMilestoneAtAScreenShowsThePlayersViewOfItAndTheScreenBeside) {
    const std::filesystem::path dir = veska::test::TestFolder("playthrough-screen");
    std::ifstream in(std::string(VESKA_TEST_DATA_DIR) + "/play/Delivery.play");
    std::string play((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string plain = "milestone unlocked page:";
    ASSERT_NE(play.find(plain), std::string::npos);
    play.replace(play.find(plain), plain.size(), "milestone unlocked@Workstation page:");
    std::ofstream((dir / "Delivery.play").string()) << play;
    int exitCode = -1;
    const std::string account = RunVeska("--headless --level WorkstationA --until 60 --account --play " + (dir / "Delivery.play").string() +
                                             " --milestones " + dir.string() + " 2>&1",
                                         &exitCode);
    EXPECT_EQ(exitCode, 0) << account;
    const std::string view = (dir / "1-unlocked.png").string(), screen = (dir / "1-unlocked-screen.png").string();
    EXPECT_TRUE(LinesInOrder(account, {"picture: " + view, "picture: " + screen})) << account;
    int w = 0, h = 0;
    std::vector<Color> pixels;
    ASSERT_TRUE(ReadPng(view, w, h, pixels));
    EXPECT_EQ(w, 1920);
    // The player faces the workstation: the room around its screen, not black.
    const Color corner = pixels[0];
    EXPECT_GT(corner.R + corner.G + corner.B, 60);
    ASSERT_TRUE(ReadPng(screen, w, h, pixels));
    EXPECT_EQ(w, 1000);
    EXPECT_EQ(h, 500);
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

// The apartment's scripted player, the whole road: from the start screen through New Game and Yes,
// the birthday gift at the exchange in the bedroom,
// out through the door it opens, the uniform workstation unlocked and worked, its branch bought and
// automated, the pause menu once, an exchange refused while the overseer is active and sales in its
// standby, the ration branch and the artillery workstation, the last citizen level opening the
// final door with every terminal on its last page, and the credits past it.
TEST(PlaythroughModeTest, TheApartmentsScriptedPlayerPlaysTheAreaThrough) {
    int exitCode = -1;
    const std::string play = std::string(VESKA_DEFAULT_CONTENT_DIR) + "/play/Playthrough.play";
    const std::string account = RunVeska("--headless --level Start --until 2700 --account --play " + play + " 2>&1", &exitCode);
    EXPECT_TRUE(LinesInOrder(account, {"widget: shown MainMenu_C", "level: opened Apartment_PERSISTENT", "widget: shown HUD_C", "call: VESKA.EnableDeactivations()",
                                       "sound: play VE_SFX_UserInterface_BirthdayCollect_Cue", "sound: play VE_SFX_Door_Open_Cue",
                                       "text: HUD_C.AchievementTextDisplay: Uniform workstation unlocked",
                                       "text: HUD_C.AchievementTextDisplay: Uniform cooldown level 2", "widget: shown PauseMenu_C",
                                       "widget: removed PauseMenu_C", "text: HUD_C.AchievementTextDisplay: Uniform quality level 2",
                                       "text: HUD_C.SubtitleDisplay: \"Citizen. That exchange is not permitted.\"",
                                       "sound: play VE_SFX_Workstation3_Off", "page: CheatTerminal_UI_C.WidgetController 4",
                                       "text: HUD_C.AchievementTextDisplay: Uniform automation level 2", "sound: play VE_SFX_UserInterface_AutoOn_Cue",
                                       "text: HUD_C.AchievementTextDisplay: Ration workstation unlocked",
                                       "text: HUD_C.AchievementTextDisplay: Every ration upgrade",
                                       "text: HUD_C.AchievementTextDisplay: Artillery workstation unlocked",
                                       "sound: play VE_SFX_Door_Open_Cue", "page: TerminalA_UI_C.WidgetSwitcher_1 4", "page: TerminalB_UI_C.WidgetSwitcher_0 4",
                                       "page: TerminalC_UI_C.WidgetSwitcher_0 4", "page: UpgradeTerminal_UI_C.Menus 3",
                                       "page: CheatTerminal_UI_C.WidgetController 7",
                                       "text: HUD_C.AchievementTextDisplay: Citizen level 10: the way on is open", "widget: shown Credits_C", "Ended (widget: shown Credits_C) after"}))
        << account;
    EXPECT_EQ(account.find("Warning"), std::string::npos) << account;
    EXPECT_EQ(exitCode, 0);
}

}  // namespace
}  // namespace veska::test
