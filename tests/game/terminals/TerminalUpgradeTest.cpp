/*
 * Checks what buying upgrades does to a workstation's levels, multipliers and achievements.
 * UpgradePurchased raises the level of one path, applies that path's effect, marks the path as
 * bought and reports to the achievement manager. PerformUpgrade is the part that only raises the
 * level. Paths double as indexes into UpgradeLevels and AllUpgradesUnlockStatus, and levels start
 * at 1, so a first purchase gives level 2.
 */
#include <gtest/gtest.h>

#include "tests/game/terminals/TerminalFixture.h"

namespace veska::test {
namespace {

using game::UpgradeType;
using Strings = std::vector<std::string>;

class TerminalUpgradeTest : public TerminalWorldTest {
protected:
    // Takes the workstation as an argument so that purchases can alternate between two of them.
    void Purchase(game::Terminal& t, UpgradeType path) {
        ParamBlock block(*t.FindFunction("UpgradePurchased"));
        block.Set("Upgrade", path);
        t.CallFunctionByName("UpgradePurchased", block);
    }
    int32_t Level(UpgradeType path) {
        ParamBlock block(*terminal->FindFunction("GetLevel"));
        block.Set("UpgradePath", path);
        terminal->CallFunctionByName("GetLevel", block);
        return block.Get<int32_t>("Level");
    }
};

// The hook runs before the achievement report, whose numbers are the job type, the path and the
// new level: 0 0 2.
TEST_F(TerminalUpgradeTest, TheFirstAutomaticPurchaseUnlocksAutomationOnce) {
    for (UpgradeType path : {UpgradeType::Automatic, UpgradeType::FasterCooldown, UpgradeType::BetterQuality}) EXPECT_EQ(Level(path), 1);
    Purchase(*terminal, UpgradeType::Automatic);
    EXPECT_EQ(Calls(), (Strings{"RecordingScreenB AutoJob_Unlocked", "HandleTerminalUpgrades 0 0 2"}));
    EXPECT_TRUE(terminal->CanAutomate);
    EXPECT_FLOAT_EQ(terminal->AutoJobSpeed, 0.8f);
    Purchase(*terminal, UpgradeType::Automatic);
    EXPECT_EQ(CallsWith("AutoJob_Unlocked").size(), 1u) << "level 3 calls the hook no more";
    EXPECT_EQ(Level(UpgradeType::Automatic), 3);
}

// Speed is 1 + level x increase: with 0.25, level 2 gives 1.5 and level 3 gives 1.75. Credit is
// level x increase with no 1 added, so level 2 at 0.01 gives 0.02.
TEST_F(TerminalUpgradeTest, PathFormulasSetTheMultipliers) {
    terminal->Cooldown_IncreasePerLevel = 0.25f;
    Purchase(*terminal, UpgradeType::FasterCooldown);
    EXPECT_FLOAT_EQ(terminal->SpeedMultiplier, 1.5f);
    Purchase(*terminal, UpgradeType::FasterCooldown);
    EXPECT_FLOAT_EQ(terminal->SpeedMultiplier, 1.75f);

    Purchase(*terminal, UpgradeType::BetterQuality);
    EXPECT_FLOAT_EQ(terminal->CreditMultiplier, 0.02f) << "no base term with the default 0.01";
    terminal->Quality_IncreasePerLevel = 0.75f;
    // Puts the quality path back to level 1, so the next purchase gives 2 x 0.75 = 1.5 and a
    // payment of 20 x 1.5 = 30.
    terminal->UpgradeLevels[2] = 1;
    Purchase(*terminal, UpgradeType::BetterQuality);
    int32_t paid = 0;
    terminal->PayCredits(paid);
    EXPECT_EQ(paid, 30);

    terminal->SetCreditMultiplier(2.f);
    terminal->PayCredits(paid);
    EXPECT_EQ(paid, 40);
    // Computed afresh from level 3 as 3 x 0.75, without regard to the 2 set by hand.
    Purchase(*terminal, UpgradeType::BetterQuality);
    EXPECT_FLOAT_EQ(terminal->CreditMultiplier, 2.25f) << "the next purchase overwrites";
}

TEST_F(TerminalUpgradeTest, EveryPathBoughtReportsTheWorkstationsAchievementOnce) {
    auto* artillery = Spawn<game::TerminalB>("Artillery");
    artillery->TerminalType = game::JobType::Artillery;
    artillery->AchievementManager = achievements;
    // The third purchase completes the paths and the fourth repeats one, so a second report would
    // show. Alternating the two workstations shows that each keeps its own record.
    for (UpgradeType path : {UpgradeType::BetterQuality, UpgradeType::Automatic, UpgradeType::FasterCooldown, UpgradeType::Automatic}) {
        Purchase(*terminal, path);
        Purchase(*artillery, path);
    }
    EXPECT_EQ(CallsWith("BranchesUnlocked"), (Strings{"HandleAllUniformBranchesUnlocked", "HandleAllArtilleryBranchesUnlocked"}));
    EXPECT_EQ(CallsWith("HandleTerminalUpgrades 0").size(), 4u);
    EXPECT_EQ(CallsWith("HandleTerminalUpgrades 2").size(), 4u);
    EXPECT_EQ(Calls().back(), "HandleTerminalUpgrades 2 0 3");

    bool all = false;
    artillery->CheckAllBranchesUnlocked(all);
    EXPECT_TRUE(all);
    // With no entry left, none can be false, so the check still answers true.
    artillery->AllUpgradesUnlockStatus.clear();
    artillery->CheckAllBranchesUnlocked(all);
    EXPECT_TRUE(all) << "an empty list counts as all bought";
}

// The flag records that all paths are bought, not that anyone was told: it is set although no
// achievement call is made.
TEST_F(TerminalUpgradeTest, TheAllPathsFlagIsSetAlsoWithoutAManager) {
    terminal->AchievementManager = nullptr;
    for (UpgradeType path : {UpgradeType::Automatic, UpgradeType::FasterCooldown, UpgradeType::BetterQuality}) Purchase(*terminal, path);
    EXPECT_TRUE(terminal->AllUpgradesCalled);
    EXPECT_EQ(CallsWith("Handle").size(), 0u);
}

TEST_F(TerminalUpgradeTest, ValuesOutsideThePathsReportAndChangeNothing) {
    // The value is 3, one past the last path; the message gives the index and the last valid
    // index, [3/2].
    Purchase(*terminal, UpgradeType::UpgradeType_MAX);
    EXPECT_TRUE(WasScriptMessageReported("Attempted to set an invalid index on array [3/2]!"));
    EXPECT_TRUE(Calls().empty());

    // The purchase above left the same "invalid index" message, which would satisfy the check
    // below by itself.
    ClearCapturedScriptMessages();
    ParamBlock block(*terminal->FindFunction("PerformUpgrade"));
    block.Set("UpgradeChoice", UpgradeType::UpgradeType_MAX);
    terminal->CallFunctionByName("PerformUpgrade", block);
    EXPECT_TRUE(WasScriptMessageReported("Attempted to access index 3 from array of length 3!"));
    EXPECT_TRUE(WasScriptMessageReported("Attempted to set an invalid index on array [3/2]!"));
    EXPECT_EQ(terminal->UpgradeLevels, (std::vector<int32_t>{1, 1, 1}));

    // A valid path raises its level from 1 to 2, but the multiplier and the bought flags stay put,
    // since UpgradePurchased handles those.
    terminal->PerformUpgrade(UpgradeType::FasterCooldown);
    EXPECT_EQ(terminal->UpgradeLevels, (std::vector<int32_t>{1, 2, 1}));
    EXPECT_FLOAT_EQ(terminal->SpeedMultiplier, 1.f) << "PerformUpgrade applies nothing";
    EXPECT_EQ(terminal->AllUpgradesUnlockStatus, (std::vector<bool>{false, false, false}));
}

}  // namespace
}  // namespace veska::test
