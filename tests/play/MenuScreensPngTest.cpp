// The settings screen and the pause menu as the player sees them, from headless screenshots: the
// menu frame and the dark buttons (green under the pointer) of the settings screen with "Main Menu"
// held to the bottom right corner; the pause menu's column of dark buttons on its dark band over
// the paused play level.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/CpuCanvas.h"
#include "game/module/RunVeska.h"

namespace veska::test {
namespace {

class MenuScreensPngTest : public ::testing::Test {
protected:
    // Runs the level with the play file's lines and reads the screenshot taken at `time`.
    void Shoot(const std::string& level, const std::string& play, double time) {
        const std::string base = ::testing::TempDir() + "menu-screens-" + std::to_string(::getpid()) + "-" + level;
        std::ofstream(base + ".play") << play;
        int exitCode = -1;
        const std::string log = RunVeska("--headless --level " + level + " --until " + std::to_string(time + 0.1) + " --play " + base +
                                             ".play --screenshot " + std::to_string(time) + ":" + base + ".png 2>&1",
                                         &exitCode);
        ASSERT_EQ(exitCode, 0) << log;
        ASSERT_TRUE(ReadPng(base + ".png", width, height, pixels));
        ASSERT_EQ(width, 1920);
        ASSERT_EQ(height, 1080);
    }
    Color At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
    static bool Dark(Color c) { return c.R < 70 && c.G < 70 && c.B < 70; }
    static bool Green(Color c) { return c.G > 120 && c.G > c.R + 20 && c.G > c.B + 40; }

    int width = 0, height = 0;
    std::vector<Color> pixels;
};

TEST_F(MenuScreensPngTest, SettingsShowsItsFrameAndButtonsGreenUnderThePointer) {
    Shoot("MainMenu", "0.1 click 804 626\n0.2 mouse 840 333\n", 0.3);  // the main menu's Settings, then over "1920x1080"
    const Color background = At(960, 700);
    EXPECT_NE(At(100, 40), background);    // the header picture, 30 in from the side
    EXPECT_NE(At(100, 1030), background);  // the footer picture
    EXPECT_EQ(At(10, 40), background);     // outside the bands
    const Color rest = At(75, 260);        // a button at rest: a neutral grey of the tinted picture
    EXPECT_NE(rest, background);
    EXPECT_LT(std::abs(rest.R - rest.G) + std::abs(rest.G - rest.B), 12);
    EXPECT_TRUE(Green(At(760, 320))) << "the button under the pointer";
    // "Main Menu": its bottom right corner 50 from the right edge and 134 from the bottom.
    EXPECT_EQ(At(1866, 942), rest);
    EXPECT_EQ(At(1874, 942), background);
    EXPECT_EQ(At(1866, 950), background);
    // The title in yellow.
    bool yellow = false;
    for (int x = 50; x < 300 && !yellow; ++x)
        for (int y = 90; y < 140 && !yellow; ++y) yellow = At(x, y).R > 200 && At(x, y).G > 200 && At(x, y).B < 100;
    EXPECT_TRUE(yellow);
}

TEST_F(MenuScreensPngTest, ThePauseMenuStandsOnItsBandOverThePausedLevel) {
    Shoot("Apartment_PERSISTENT", "0.2 tap Pause\n0.3 mouse 960 664\n", 0.4);  // over "MAIN MENU"
    EXPECT_TRUE(Green(At(700, 664))) << "MAIN MENU under the pointer";
    const Color resume = At(700, 334);
    EXPECT_TRUE(Dark(resume));
    EXPECT_GT(resume.R, 20) << "the dark grey of a button at rest, above the band's near black";
    EXPECT_TRUE(Dark(At(960, 300))) << "between the band's top and the first button";
    EXPECT_TRUE(Dark(At(300, 540))) << "the band beside the column";
}

}  // namespace
}  // namespace veska::test
