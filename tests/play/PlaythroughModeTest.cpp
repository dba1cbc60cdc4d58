// The headless playthrough: a play file names its ending, milestones and account; the run prints the
// account in place of the log, takes a picture at each milestone and exits 0 only at the ending.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <vector>

#include "engine/core/Format.h"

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
    EXPECT_TRUE(LinesInOrder(account, {"input: press Interact", "page: TerminalA_UI_C.WidgetSwitcher_1 2", "sound: play VE_SFX_UserInterface_UnlockWorkstation_Cue\n", "picture: " + dir + "01-unlocked.png",
                                       "(once more)", "page: TerminalA_UI_C.WidgetSwitcher_1 3",
                                       "Ended (page: TerminalA_UI_C.WidgetSwitcher_1 3) after 0 min 0"}))
        << account;
    EXPECT_EQ(account.find("call: "), std::string::npos) << "only what the account asks for";
    EXPECT_TRUE(std::filesystem::file_size(dir + "01-unlocked.png") > 0);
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
    const std::string view = (dir / "01-unlocked.png").string(), screen = (dir / "01-unlocked-screen.png").string();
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

// A job at workstation A whose stage buttons wait for the sound of the stage before ending: the
// times after each wait count from its event, so the presses come once each stage has played
// (pressed at their written times they would come too early, and no job would be delivered). A
// wait sees only events from its own start on: the second one is not met by the first stage's sound.
constexpr const char* kWaitingJob = R"(end page: TerminalA_UI_C.WidgetSwitcher_1 3
account input
account sequence
0.105 move 1 0
1.27167 move 0 0
1.67667 look -1.30981 8.99244
1.77667 press Interact
1.82667 release Interact
2.17667 look -13.4689 -1.75889
2.27667 press Interact
2.32667 release Interact
2.4 wait 5 sound: play /Game/Assets/Audio/SFX/VE_SFX_UserInterface_SecondStageComplete_Cue.VE_SFX_UserInterface_SecondStageComplete_Cue
2.5 look 13.8929 0.856482
2.6 press Interact
2.65 release Interact
2.7 wait 5 sound: play /Game/Assets/Audio/SFX/VE_SFX_UserInterface_SecondStageComplete_Cue.VE_SFX_UserInterface_SecondStageComplete_Cue
2.8 look 14.1411 -0.827393
2.9 picture pressing
2.9 press Interact
2.95 release Interact
)";

std::string WritePlayFile(const std::string& dir, const std::string& name, const std::string& text) {
    const std::string path = dir + name;
    std::ofstream(path) << text;
    return path;
}

TEST(PlaythroughModeTest, AWaitHoldsTheRestOfThePlayFileUntilItsEventAndShiftsItsTimes) {
    const std::string dir = veska::test::TestFolder("playthrough-wait").string() + "/";
    const std::string play = WritePlayFile(dir, "job.play", kWaitingJob);
    int exitCode = -1;
    const std::string account = RunVeska("--headless --level WorkstationA --until 30 --account --play " + play + " --milestones " + dir + " 2>&1", &exitCode);
    EXPECT_EQ(exitCode, 0) << account;
    // The first stage's sound comes at 3.35 s: 0.95 s after the wait began at 2.4 s.
    EXPECT_TRUE(LinesInOrder(account, {"0:02  sequence: play WashStage", "input: waited 1.0 s for sound: play VE_SFX_UserInterface_SecondStageComplete_Cue",
                                       "0:03  input: press Interact", "sequence: play PressStage",
                                       "input: waited 1.0 s for sound: play VE_SFX_UserInterface_SecondStageComplete_Cue",
                                       "0:04  input: press Interact", "picture: " + dir + "01-pressing.png", "sequence: play FoldStage",
                                       "Ended (page: TerminalA_UI_C.WidgetSwitcher_1 3)"}))
        << account;
    EXPECT_GT(std::filesystem::file_size(dir + "01-pressing.png"), 0u);
}

TEST(PlaythroughModeTest, AWaitThatRunsOutFailsTheRunNamingItsLine) {
    const std::string dir = veska::test::TestFolder("playthrough-wait-out").string() + "/";
    const std::string play = WritePlayFile(dir, "never.play", "end level: opened MainMenu\naccount input\n0.5 wait 2 sound: play /Game/Never\n0.6 tap Pause\n");
    for (const std::string mode : {" --account", ""}) {
        int exitCode = -1;
        const std::string out = RunVeska("--headless --level WorkstationA --until 30 --play " + play + mode + " 2>&1", &exitCode);
        EXPECT_EQ(exitCode, 3) << out;
        EXPECT_NE(out.find(play + ":3: waited 2 s for sound: play /Game/Never: it did not come\n"), std::string::npos) << out;
        EXPECT_EQ(out.find("press Pause"), std::string::npos) << "the inputs after the wait are dropped";
        EXPECT_EQ(out.find("[  30.000]"), std::string::npos) << "the run ends when the wait runs out";
    }
}

// The apartment's scripted player, the whole road: from the start screen through New Game and Yes,
// the birthday gift at the exchange in the bedroom, out through the door it opens, the uniform
// workstation unlocked and worked, its branch bought and automated, the pause menu once, an
// exchange refused while the overseer is active (once its heads are heard powering up) and a sale in
// its standby (once they power down), the ration and artillery workstations unlocked, worked, every
// path of their branches bought and their automation switched on, two more sales to the last
// citizen level opening the final door with every terminal on its last page, and the credits past it.
TEST(PlaythroughModeTest, TheApartmentsScriptedPlayerPlaysTheAreaThrough) {
    const std::string dir = veska::test::TestFolder("playthrough-apartment").string() + "/";
    int exitCode = -1;
    const std::string play = std::string(VESKA_DEFAULT_CONTENT_DIR) + "/play/Playthrough.play";
    const std::string account = RunVeska("--headless --level Start --until 2700 --account --play " + play + " --milestones " + dir + " 2>&1", &exitCode);
    const auto achievement = [](const std::string& text) { return "text: HUD_C.AchievementTextDisplay: " + text; };
    EXPECT_TRUE(LinesInOrder(account, {"widget: shown PreMainMenu_C", "picture: " + dir + "01-start.png", "widget: shown MainMenu_C",
                                       "widget: shown SubtitleRequest_C", "level: opened Apartment_PERSISTENT", "widget: shown HUD_C",
                                       "call: VESKA.EnableDeactivations()", "sound: play VE_SFX_UserInterface_BirthdayCollect_Cue",
                                       "input: waited", "sound: play VE_SFX_Door_Open_Cue", achievement("Uniform workstation unlocked"),
                                       achievement("Uniform cooldown level 2"), "widget: shown PauseMenu_C", "widget: removed PauseMenu_C",
                                       achievement("Uniform quality level 2"), "input: waited",
                                       "text: HUD_C.SubtitleDisplay: \"Citizen. That exchange is not permitted.\"",
                                       "input: waited", "page: CheatTerminal_UI_C.WidgetController 4",
                                       achievement("Uniform automation level 2"), "sound: play VE_SFX_UserInterface_AutoOn_Cue",
                                       achievement("Ration workstation unlocked"), achievement("Ration cooldown level 2"),
                                       achievement("Ration quality level 2"), achievement("Ration automation level 2"),
                                       achievement("Every ration upgrade"), "sound: play VE_SFX_UserInterface_AutoOn_Cue",
                                       achievement("Artillery workstation unlocked"), achievement("Artillery cooldown level 2"),
                                       achievement("10 shells delivered"), achievement("Artillery quality level 2"),
                                       achievement("Artillery automation level 2"), achievement("Every artillery upgrade"),
                                       "sound: play VE_SFX_UserInterface_AutoOn_Cue", achievement("Every upgrade bought"), "page: CheatTerminal_UI_C.WidgetController 4",
                                       "page: CheatTerminal_UI_C.WidgetController 4", "sound: play VE_SFX_Door_Open_Cue",
                                       "page: TerminalA_UI_C.WidgetSwitcher_1 4", "page: TerminalB_UI_C.WidgetSwitcher_0 4",
                                       "page: TerminalC_UI_C.WidgetSwitcher_0 4", "page: UpgradeTerminal_UI_C.Menus 3",
                                       "page: CheatTerminal_UI_C.WidgetController 7", achievement("Citizen level 10: the way on is open"),
                                       "widget: shown Credits_C", "-credits.png", "Ended (widget: shown Credits_C) after"}))
        << account;
    EXPECT_EQ(account.find("Warning"), std::string::npos) << account;
    EXPECT_EQ(exitCode, 0);
    // Between 15 and 30 minutes of game time, as a first-time player would take.
    const size_t after = account.rfind(" after ");
    ASSERT_NE(after, std::string::npos) << account;
    const int minutes = std::stoi(account.substr(after + 7));
    EXPECT_GE(minutes, 15) << account;
    EXPECT_LT(minutes, 30) << account;
    // A picture of every screen met, numbered in the order met: the player's view, and beside it the
    // in-world screen's own picture where the play file names the screen's actor.
    std::vector<std::string> pictures;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) pictures.push_back(entry.path().filename().string());
    std::sort(pictures.begin(), pictures.end());
    const std::vector<std::pair<std::string, bool>> names = {
        {"start", false},         {"main-menu", false},        {"subtitles", false},     {"bedroom", false},        {"gift", true},
        {"achievement", false},   {"uniforms-job", true},      {"console-uniform", true}, {"pause", false},         {"refusal-subtitle", false},
        {"refusal", true},        {"sale", true},              {"rations-job", true},    {"console-ration", true},  {"artillery-job", true},
        {"console-artillery", true}, {"next-exchange", true},  {"next-uniforms", true},  {"next-rations", true},    {"next-artillery", true},
        {"next-console", true},   {"last-level", false},       {"credits", false}};
    std::vector<std::string> expected;
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string stem = Printf("%02zu-", i + 1) + names[i].first;
        if (names[i].second) expected.push_back(stem + "-screen.png");
        expected.push_back(stem + ".png");
    }
    EXPECT_EQ(pictures, expected) << account;
}

}  // namespace
}  // namespace veska::test
