// Whole runs of the game from its configured start, driven by the mouse alone: the road into a new
// game through the menus (content/play/Menus.play: start screen, main menu, credits and back, New
// Game, the subtitle question, the play level), and a quit from the main menu
// (content/play/MenusQuit.play). The first run photographs each screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <unistd.h>

#include "engine/render/CpuCanvas.h"
#include "game/module/RunVeska.h"

namespace veska::test {
namespace {

class MenusPlayTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::string dir = std::string(VESKA_DEFAULT_CONTENT_DIR) + "/";
        std::string arguments = "--headless --until 7 --play " + dir + "play/Menus.play";
        for (const auto& [time, name] : Shots()) arguments += " --screenshot " + time + ":" + ShotPath(name);
        int exitCode = -1;
        log_ = RunVeska(arguments + " 2>/dev/null", &exitCode);
        exitCode_ = exitCode;
    }
    static std::vector<std::pair<std::string, std::string>> Shots() {
        return {{"1", "start"}, {"4.2", "main_menu"}, {"4.6", "credits"}, {"5.8", "subtitles"}};
    }
    // Per process: ctest runs each test of the suite in a process of its own, at the same time.
    static std::string ShotPath(const std::string& name) { return ::testing::TempDir() + "menus_" + std::to_string(getpid()) + "_" + name + ".png"; }
    static void ExpectInOrder(const std::string& log, const std::vector<std::string>& lines) {
        size_t at = 0;
        for (const std::string& line : lines) {
            const size_t found = log.find(line, at);
            ASSERT_NE(found, std::string::npos) << "missing, or out of order: " << line << "\n" << log;
            at = found + line.size();
        }
    }
    struct Picture {
        int width = 0, height = 0;
        std::vector<Color> pixels;
        int Brightness(int x, int y) const {
            const Color c = pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
            return (c.R + c.G + c.B) / 3;
        }
    };
    static Picture Shot(const std::string& name) {
        Picture p;
        EXPECT_TRUE(ReadPng(ShotPath(name), p.width, p.height, p.pixels)) << ShotPath(name);
        return p;
    }
    static std::string log_;
    static int exitCode_;
};
std::string MenusPlayTest::log_;
int MenusPlayTest::exitCode_ = -1;

const std::string kClick = "sound: play /Game/Assets/Audio/SFX/VE_SFX_ButtonPress_Cue";
const std::string kHover = "sound: play /Game/Assets/Audio/SFX/VE_SFX_Hover_Cue";

TEST_F(MenusPlayTest, TheMouseLeadsFromTheStartScreenIntoTheGameWithTheOptionSetAndTheCursorHidden) {
    ASSERT_EQ(exitCode_, 0) << log_;
    ExpectInOrder(log_, {"[   0.000] level: opened Start", "widget: shown PreMainMenu_C", "viewport: cursor shown", "viewport: input UIOnly",
                         "[   4.000] widget: removed PreMainMenu_C", "widget: shown MainMenu_C",
                         // credits and back
                         "[   4.300] " + kHover, "[   4.400] widget: removed MainMenu_C", "widget: shown Credits_MainMenu_C", kClick,
                         "[   4.800] " + kHover, "[   4.900] " + kClick, "[   5.067] widget: removed Credits_MainMenu_C", "widget: shown MainMenu_C",
                         // New Game, Yes
                         "[   5.500] " + kHover, "[   5.600] widget: removed MainMenu_C", "widget: shown SubtitleRequest_C", kClick,
                         "[   6.100] " + kClick, "[   6.267] widget: removed SubtitleRequest_C", "viewport: cursor hidden",
                         "level: opened Apartment_PERSISTENT", "widget: shown HUD_C", "ShowSubtitles=true",
                         "engine: run ended in level Apartment_PERSISTENT"});
    EXPECT_EQ(log_.find("script: error"), std::string::npos) << log_;
}

TEST_F(MenusPlayTest, AnotherRunQuitsFromTheMainMenu) {
    int exitCode = -1;
    const std::string log = RunVeska("--headless --until 10 --play " + std::string(VESKA_DEFAULT_CONTENT_DIR) + "/play/MenusQuit.play 2>/dev/null", &exitCode);
    ASSERT_EQ(exitCode, 0) << log;
    ExpectInOrder(log, {"widget: shown MainMenu_C", "[   4.300] " + kHover, "[   4.400] " + kClick, "[   4.567] engine: quit",
                        "engine: run ended in level Start"});
}

// Pixels at places the layout fixes (window pixels at 1920 x 1080): the dark background, the logo
// 131 above the middle (from x 298 to 1690, y 268 to 550), the buttons' faces, the footer picture the start screen hides.
TEST_F(MenusPlayTest, EachScreenIsPhotographedWithItsFrameAndButtonsInPlace) {
    ASSERT_EQ(exitCode_, 0) << log_;
    const Picture start = Shot("start"), menu = Shot("main_menu"), credits = Shot("credits"), question = Shot("subtitles");
    for (const Picture* p : {&start, &menu, &credits, &question}) {
        ASSERT_EQ(p->width, 1920);
        ASSERT_EQ(p->height, 1080);
        EXPECT_LT(p->Brightness(100, 500), 60);   // background
        EXPECT_GT(p->Brightness(960, 45), 60);    // header picture, 26 below the top
    }
    EXPECT_GT(menu.Brightness(960, 1010), 60);   // footer picture
    EXPECT_LT(start.Brightness(960, 1010), 60);  // hidden on the start screen
    // The logo: a plate of its own, framed brighter than its face.
    EXPECT_NE(menu.Brightness(500, 409), menu.Brightness(100, 500));
    EXPECT_GT(menu.Brightness(500, 276), menu.Brightness(500, 409) + 40);
    for (const auto& [picture, x, y] : {std::tuple{&menu, 350, 626}, {&menu, 1560, 626}, {&question, 680, 599}, {&credits, 1540, 893}})
        EXPECT_NE(picture->Brightness(x, y), picture->Brightness(100, 500)) << x << "," << y;  // a button face
    // The credits' logo in the top right-hand corner, framed the same way.
    EXPECT_NE(credits.Brightness(1720, 150), credits.Brightness(100, 500));
    EXPECT_GT(credits.Brightness(1720, 282), credits.Brightness(1720, 150) + 40);
}

}  // namespace
}  // namespace veska::test
