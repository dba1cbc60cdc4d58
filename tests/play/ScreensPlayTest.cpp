// The three workstation screens walked through their pages by the Screens level's script: the event
// log shows each screen's pages, texts and cues in order, and every page can be drawn as a PNG.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/module/RunVeska.h"
#include "TestFolder.h"

namespace veska::test {
namespace {

// Runs the game headless once on the Screens level, asks it for pictures along the way, then
// judges the run by its log and by the files it left. One list of times and page names drives both
// the capture arguments and the closing file check. The log is read only after an exit code of
// zero, as page numbers, texts and sounds in order for each of the three screens.
TEST(ScreensPlayTest, EachScreenShowsItsPagesTextsAndCuesInOrder) {
    const std::string dir = TestFolder("screens-play").string() + "/";
    std::filesystem::create_directories(dir);
    std::string shots;
    // Each pair holds the capture time, passed on as text, and the name that goes into the file.
    // The last time, 4.8, falls before the run ends at 5; a later page would need a longer --until
    // as well.
    const char* pages[][2] = {{"0.2", "locked"}, {"0.7", "unlock"}, {"1.5", "overlay"}, {"2.5", "delivered"}, {"3.8", "job"}, {"4.8", "moveon"}};
    for (const char* actor : {"Uniforms", "Rations", "Artillery"})
        for (const auto& page : pages) shots += std::string(" --screenshot-widget ") + actor + ":" + page[0] + ":" + dir + actor + "-" + page[1] + ".png";
    int exitCode = -1;
    const std::string log = RunVeska("--headless --level Screens --until 5" + shots + " 2>/dev/null", &exitCode);
    ASSERT_EQ(exitCode, 0) << log;

    const std::string cue = "sound: play /Game/Assets/Audio/SFX/VE_SFX_UserInterface_";
    // The switcher goes through 1, 3, 2, 4, not in numeric order. Each screen has its own list, so
    // how the three mix in the log does not matter.
    EXPECT_TRUE(LinesInOrder(log, {"page: TerminalA_UI_C.WidgetSwitcher_1 1", "] " + cue + "NotEnoughCredits_Cue.VE_SFX_UserInterface_NotEnoughCredits_Cue (/Temp/Screens.Screens:Uniforms.Audio)",
                              "page: TerminalA_UI_C.WidgetSwitcher_1 3", "text: TerminalA_UI_C.TextBlock_1: +20 CR",
                              "page: TerminalA_UI_C.WidgetSwitcher_1 2", cue + "JobComplete_Cue.VE_SFX_UserInterface_JobComplete_Cue (/Temp/Screens.Screens:Uniforms.Audio)",
                              "page: TerminalA_UI_C.WidgetSwitcher_1 4"}));
    EXPECT_TRUE(LinesInOrder(log, {"page: TerminalB_UI_C.WidgetSwitcher_0 1", "text: TerminalB_UI_C.TextBlock_55: 1000",
                              "page: TerminalB_UI_C.WidgetSwitcher_0 3", "text: TerminalB_UI_C.TextBlock_36: +12345",
                              "page: TerminalB_UI_C.WidgetSwitcher_0 2", "page: TerminalB_UI_C.WidgetSwitcher_0 4"}));
    // The plus sign is kept in front of a negative amount, so -5 reads "+-5 CR".
    EXPECT_TRUE(LinesInOrder(log, {"page: TerminalC_UI_C.WidgetSwitcher_0 1", "text: TerminalC_UI_C.TextBlock_68: 5000",
                              "page: TerminalC_UI_C.WidgetSwitcher_0 3", "text: TerminalC_UI_C.TextBlock_0: +-5 CR",
                              "page: TerminalC_UI_C.WidgetSwitcher_0 2",
                              cue + "SecondStageComplete_Cue.VE_SFX_UserInterface_SecondStageComplete_Cue (/Temp/Screens.Screens:Artillery.Audio)",
                              "page: TerminalC_UI_C.WidgetSwitcher_0 4"}));
    // The counters at the bottom, bound to the credit account and the citizen system.
    EXPECT_NE(log.find("text: TerminalA_UI_C.TextBlock_6: CR: 0"), std::string::npos);
    EXPECT_NE(log.find("text: TerminalC_UI_C.CitizenPoints: CP: 0"), std::string::npos);
    // The designed placeholders never show.
    for (const char* placeholder : {": +50 Cr", ": 50+ Cr", ": CR: 1000", ": CP: 1", ": 50CR"}) EXPECT_EQ(log.find(placeholder), std::string::npos) << placeholder;

    for (const char* actor : {"Uniforms", "Rations", "Artillery"})
        for (const auto& page : pages) {
            // Must be put together exactly as in the capture arguments above, or the check looks
            // for files the run was not asked to write.
            const std::string png = dir + actor + "-" + page[1] + ".png";
            // Existence is tested first because file_size throws on a missing file; this way the
            // test reports the path and goes on to the next picture.
            EXPECT_TRUE(std::filesystem::exists(png) && std::filesystem::file_size(png) > 0) << png;
        }
}

}  // namespace
}  // namespace veska::test
