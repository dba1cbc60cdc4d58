/*
 * Pins down how citizen points turn into levels. An award adds its points, counts itself once and
 * gives at most one level; each level raises the requirement by one and notifies the achievement
 * manager if there is one. Awards are raised by function name through a parameter block, and the
 * results are read from the actor's fields or from the shared call log.
 */
#include <gtest/gtest.h>

#include "engine/core/ScriptMessages.h"
#include "tests/game/economy/GameDoubles.h"

namespace veska::test {
namespace {

using game::CitizenSystem;

class CitizenSystemTest : public GameWorldTest {
protected:
    void SetUp() override {
        GameWorldTest::SetUp();
        citizens = Spawn<CitizenSystem>("Citizens");
        manager = Spawn<RecordingAchievementManager>("Achievements");
        citizens->AchievementManager = manager;
    }
    void Award(int32_t points) {
        ParamBlock block(*citizens->FindFunction("AwardCitizenPoints"));
        block.Set("Points", points);
        citizens->CallFunctionByName("AwardCitizenPoints", block);
    }
    CitizenSystem* citizens = nullptr;
    RecordingAchievementManager* manager = nullptr;
};

// The requirement starts at 3 and grows by one with each level, so the levels fall at 3, 3 + 4 =
// 7, 7 + 5 = 12 and 12 + 6 = 18, and the next one needs 7.
TEST_F(CitizenSystemTest, SinglePointsLevelUpAtThreeSevenTwelveAndEighteen) {
    std::vector<int> levelUps;
    for (int point = 1; point <= 18; ++point) {
        const int32_t before = citizens->CitizenLevel;
        Award(1);
        if (citizens->CitizenLevel != before) levelUps.push_back(point);
    }
    EXPECT_EQ(levelUps, (std::vector<int>{3, 7, 12, 18}));
    EXPECT_EQ(citizens->CitizenLevel, 4);
    EXPECT_EQ(citizens->CitizenPoints, 0);
    EXPECT_EQ(citizens->CitizenPointsPerLevel, 7);
    EXPECT_EQ(citizens->IndependentCitizenPoints, 18);
    EXPECT_EQ(CallsWith("HandleCitizenLevels").size(), 4u);
}

TEST_F(CitizenSystemTest, OneAwardGivesAtMostOneLevelAndIsNormalisedOnce) {
    struct Case {
        int32_t points, required, award;
        int32_t levels, pointsAfter, requiredAfter;
    };
    const Case cases[] = {
        {0, 3, 5, 1, 2, 4},   // level at the third point, two follow
        {2, 4, 5, 1, 3, 5},   // level at the second point, three follow
        {0, 3, 10, 1, 3, 4},  // seven follow, reduced once by the raised requirement
        {0, 3, 7, 1, 4, 4},   // equal to the requirement: left there
        {1, 3, 0, 0, 1, 3},   // nothing added
        {1, 3, -4, 0, 1, 3},  // negative awards add nothing
    };
    // The cases share one actor, so its fields and the call log are set anew each time; otherwise
    // levels and counts would carry over.
    for (const Case& c : cases) {
        citizens->CitizenLevel = 0;
        citizens->CitizenPoints = c.points;
        citizens->CitizenPointsPerLevel = c.required;
        citizens->IndependentCitizenPoints = 0;
        Calls().clear();
        Award(c.award);
        EXPECT_EQ(citizens->CitizenLevel, c.levels) << c.points << "/" << c.required << " + " << c.award;
        EXPECT_EQ(citizens->CitizenPoints, c.pointsAfter) << c.points << "/" << c.required << " + " << c.award;
        EXPECT_EQ(citizens->CitizenPointsPerLevel, c.requiredAfter) << c.points << "/" << c.required << " + " << c.award;
        EXPECT_EQ(citizens->IndependentCitizenPoints, 1) << "one award counts one";
        EXPECT_EQ(CallsWith("HandleCitizenLevels").size(), static_cast<size_t>(c.levels));
    }
}

TEST_F(CitizenSystemTest, PointsLeftAtTheRequirementWaitForItsNextMultiple) {
    // The award levels up at its third point and leaves 4 against a requirement of 4. A level
    // comes only when an added point makes a multiple, so 5, 6 and 7 pass and 8, twice 4, gives
    // the level.
    Award(7);  // 4 of 4
    std::vector<int32_t> seen;
    for (int i = 0; i < 4; ++i) {
        Award(1);
        seen.push_back(citizens->CitizenPoints);
    }
    EXPECT_EQ(seen, (std::vector<int32_t>{5, 6, 7, 0}));
    EXPECT_EQ(citizens->CitizenLevel, 2);
}

TEST_F(CitizenSystemTest, ZeroRequirementLevelsUpAtOnceWithTheModuloWarning) {
    // The modulo by 0 is reported and then counts as a multiple, so the first point levels up and
    // the requirement goes from 0 to 1.
    citizens->CitizenPointsPerLevel = 0;
    Award(1);
    EXPECT_TRUE(WasScriptMessageReported("Modulo by zero"));
    EXPECT_EQ(citizens->CitizenLevel, 1);
    EXPECT_EQ(citizens->CitizenPointsPerLevel, 1);
}

TEST_F(CitizenSystemTest, UnlocksDeductionsAndTotalsAsTheScreensSeeThem) {
    citizens->TerminalActivated();  // default unlock points 0
    EXPECT_EQ(citizens->CitizenPoints, 0);
    citizens->TerminalUnlockPoints = 3;
    citizens->TerminalActivated();
    EXPECT_EQ(citizens->CitizenLevel, 1);

    citizens->AchievementManager = nullptr;
    Award(4);  // the level-up happens without a manager
    EXPECT_EQ(citizens->CitizenLevel, 2);

    ParamBlock deduct(*citizens->FindFunction("DeductCitizenLevel"));
    deduct.Set("Modifier", int32_t{5});
    citizens->CallFunctionByName("DeductCitizenLevel", deduct);
    // Level 2 minus 5: the result is not held at zero.
    EXPECT_EQ(deduct.Get<int32_t>("AdjustedCitizenLevel"), -3);
    EXPECT_EQ(citizens->CitizenPointsPerLevel, 5) << "a deduction leaves the requirement";

    ParamBlock total(*citizens->FindFunction("GetTotalCitizenPoints"));
    citizens->CallFunctionByName("GetTotalCitizenPoints", total);
    // Two activations, one of them worth 0 points, and the award of 4 make three.
    EXPECT_EQ(total.Get<int32_t>("TotalCitizenPoints"), 3) << "the number of awards, not their points";
}

}  // namespace
}  // namespace veska::test
