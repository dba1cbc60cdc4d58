// A whole run of the upgrade room (content/levels/UpgradeRoom.json) driven through the player's
// aim and Interact key (content/play/UpgradeRoom.play): the player picks the uniform branch, buys
// cooldown, quality and automation, is refused the next cooldown, and picks the ration branch once
// its workstation unlocks; the uniform workstation then works faster, pays more and runs by itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "game/module/RunVeska.h"

namespace veska::test {
namespace {

class UpgradeRoomPlayTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::string dir = std::string(VESKA_DEFAULT_CONTENT_DIR) + "/";
        std::string arguments = "--headless --level UpgradeRoom --until 6 --play " + dir + "play/UpgradeRoom.play";
        for (const auto& [time, name] : Shots()) arguments += " --screenshot-widget Console:" + time + ":" + ShotPath(name);
        int exitCode = -1;
        log_ = RunVeska(arguments + " 2>/dev/null", &exitCode);
        exitCode_ = exitCode;
    }
    static std::vector<std::pair<std::string, std::string>> Shots() {
        return {{"0.4", "branches"}, {"1.05", "cooldown_bought"}, {"1.95", "not_enough"}, {"3.3", "ration_open"}, {"3.8", "rations"}};
    }
    // Per process: ctest runs each test of the suite in a process of its own, at the same time.
    static std::string ShotPath(const std::string& name) {
        return ::testing::TempDir() + "upgrade_room_" + std::to_string(getpid()) + "_" + name + ".png";
    }
    // The log from `from` on contains every line, in this order.
    static void ExpectInOrder(const std::vector<std::string>& lines) {
        size_t at = 0;
        for (const std::string& line : lines) {
            const size_t found = log_.find(line, at);
            ASSERT_NE(found, std::string::npos) << "missing, or out of order: " << line << "\n" << log_;
            at = found + line.size();
        }
    }
    static std::string log_;
    static int exitCode_;
};
std::string UpgradeRoomPlayTest::log_;
int UpgradeRoomPlayTest::exitCode_ = -1;

TEST_F(UpgradeRoomPlayTest, ThePlayerBuysEveryPathAndIsRefusedWhenShort) {
    ASSERT_EQ(exitCode_, 0) << log_;
    ExpectInOrder({"call: Console.UnlockUpgradeTerminal()", "page: UpgradeTerminal_UI_C.Menus 1", "play /Game/Assets/Audio/SFX/VE_SFX_UserInterface_Select_Cue",
                   "page: UpgradeTerminal_UI_C.Menus 2", "VE_SFX_UserInterface_Upgrade_Cue", "VE_SFX_UserInterface_NotEnoughCredits_Cue",
                   "NotEnoughCreditDisplay=ESlateVisibility::Visible", "CooldownLevelText=\"2\"", "CooldownUpgradeCostDisplay=\"125\"",
                   "QualityLevelText=\"2\"", "AutoUpgradeCostDisplay=\"\"",
                   // the workstation applied each path
                   "Uniform.SpeedMultiplier: SpeedMultiplier=2\n", "Uniform.CreditMultiplier: CreditMultiplier=1.5\n", "CanAutomate=true",
                   // 3800 less 100, 100 and 3500; the 125 of the refused cooldown is kept
                   "Credit.AvailableCredit: AvailableCredit=100\n", "IndependentCitizenPoints=3\n",
                   "NotEnoughCreditDisplay=ESlateVisibility::Collapsed"});
}

TEST_F(UpgradeRoomPlayTest, TheRationBranchOpensWhenItsWorkstationUnlocks) {
    ASSERT_EQ(exitCode_, 0) << log_;
    ExpectInOrder({"call: Rations.ActivateTerminal()", "page: UpgradeTerminal_UI_C.Menus 1", "RationsTerminalUnlocked=true",
                   "ArtilleryTerminalUnlocked=false", "VE_SFX_UserInterface_Select_Cue", "page: UpgradeTerminal_UI_C.Menus 2",
                   "TerminalDisplay=\"RATIONS\"", "Console.SelectedTerminal: SelectedTerminal=JobType::NewEnumerator1"});
}

TEST_F(UpgradeRoomPlayTest, TheUpgradedWorkstationWorksFasterPaysMoreAndRunsByItself) {
    ASSERT_EQ(exitCode_, 0) << log_;
    // A 1 s stage at speed 2 is done within 0.6 s and pays 20 x 1.5; automated, two more jobs in 1.1 s.
    ExpectInOrder({"call: Uniform.TerminalInteract()", "Credit.AvailableCredit: AvailableCredit=130\n",
                   "call: Uniform.ToggleAutomated", "Credit.AvailableCredit: AvailableCredit=190\n"});
}

TEST_F(UpgradeRoomPlayTest, TheScreenIsPhotographedOnEachPage) {
    ASSERT_EQ(exitCode_, 0) << log_;
    for (const auto& [time, name] : Shots()) ExpectPictureWritten(ShotPath(name));
}

}  // namespace
}  // namespace veska::test
