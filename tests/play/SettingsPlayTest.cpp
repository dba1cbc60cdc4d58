// The settings screen reached from the main menu and worked through content/play/Settings.play
// alone: each click applies at once with what the engine holds for the other setting, in either
// order, each preset sets the six qualities to its level, "Main Menu" brings a new main menu, and
// its Quit ends the run; the event log's settings lines say so.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/content/ContentError.h"
#include "game/module/RunVeska.h"

namespace veska::test {
namespace {

std::vector<std::string> LinesWith(const std::string& log, const std::string& what) {
    std::vector<std::string> out;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        if (const size_t at = line.find(what); at != std::string::npos) out.push_back(line.substr(at));
    return out;
}

TEST(SettingsPlayTest, ResolutionWindowModeAndPresetsThroughThePointer) {
    int exitCode = -1;
    const std::string log =
        RunVeska("--headless --level MainMenu --until 4 --play " + ContentDir() + "/play/Settings.play 2>/dev/null", &exitCode);
    ASSERT_EQ(exitCode, 0) << log;
    EXPECT_EQ(LinesWith(log, "settings: "), (std::vector<std::string>{
                                                 "settings: resolution 1280x720 Fullscreen",  // the size the engine held
                                                 "settings: resolution 1920x1080 Fullscreen",
                                                 "settings: resolution 1600x900 Fullscreen",  // the mode the engine held
                                                 "settings: resolution 1600x900 Windowed",
                                                 "settings: qualities aa 0 foliage 0 post 0 shadow 0 texture 0 effects 0 view 3",
                                                 "settings: qualities aa 1 foliage 1 post 1 shadow 1 texture 1 effects 1 view 3",
                                                 "settings: qualities aa 2 foliage 2 post 2 shadow 2 texture 2 effects 2 view 3",
                                                 "settings: qualities aa 3 foliage 3 post 3 shadow 3 texture 3 effects 3 view 3",
                                             }))
        << log;
    EXPECT_EQ(LinesWith(log, "widget: "),
              (std::vector<std::string>{"widget: shown MainMenu_C", "widget: removed MainMenu_C", "widget: shown Settings_C",
                                        "widget: removed Settings_C", "widget: shown MainMenu_C", "widget: removed MainMenu_C"}));
    EXPECT_EQ(LinesWith(log, "engine: quit").size(), 1u);
    // Clicks that sound: Settings, two window modes, four presets, Main Menu, Quit; the resolutions are silent.
    EXPECT_EQ(LinesWith(log, "VE_SFX_ButtonPress_Cue (2D)").size(), 9u) << log;
}

}  // namespace
}  // namespace veska::test
