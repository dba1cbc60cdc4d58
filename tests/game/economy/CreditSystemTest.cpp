/*
 * Exercises the credit balance and the displayed counter that follows it. Balance calls change the
 * available credit at once, while a tick moves the displayed value towards it by a step that
 * depends on the difference, the frame time, a speed multiplier and a cap. A goal flag holds the
 * counter still until a balance call that clears it. Many calls go by name through parameter
 * blocks, so the registered names are tested along with the arithmetic.
 */
#include <gtest/gtest.h>

#include "engine/core/ScriptMessages.h"
#include "tests/game/economy/GameDoubles.h"

namespace veska::test {
namespace {

using game::CreditSystem;

class CreditSystemTest : public GameWorldTest {
protected:
    void SetUp() override {
        GameWorldTest::SetUp();
        credit = Spawn<CreditSystem>("Credit");
    }
    // The tick as the engine raises it, by name.
    void Tick(float dt) {
        ParamBlock block(*credit->FindFunction("ReceiveTick"));
        block.Set("DeltaSeconds", dt);
        credit->CallFunctionByName("ReceiveTick", block);
    }
    CreditSystem* credit = nullptr;
};

// Starting values for one tick and the displayed credit expected after it.
struct CounterCase {
    int32_t available, displayed;
    float dt, speed;
    int32_t maxChange, expected;
};

TEST_F(CreditSystemTest, CounterStepsTowardsTheBalance) {
    // The step is the size of the difference, limited by the maximum change, times frame time and
    // multiplier, rounded up and never past the balance. From 150 towards 100 at 0.016 s that is
    // 50 x 0.016 = 0.8, so one credit down to 149; 100 x 0.5 x 5 = 250 is cut to 100.
    const CounterCase cases[] = {
        {5000, 0, 0.02f, 1.f, 1000, 20},       // capped difference: 20 per 0.02 s frame
        {5000, 0, 1.f / 60.f, 1.f, 1000, 17},  // 16.67 rounds up
        {1000, 0, 0.016f, 1.f, 1000, 16},      // whole product unchanged
        {50, 0, 0.016f, 1.f, 1000, 1},         // 0.8 rounds up to one credit
        {100, 150, 0.016f, 1.f, 1000, 149},    // counts down after a purchase
        {-20, 0, 0.5f, 1.f, 1000, -10},        // below zero after overspending
        {30, 30, 0.016f, 1.f, 1000, 30},       // equal: step 0
        {5000, 0, 0.02f, 0.f, 1000, 0},        // multiplier 0 freezes
        {5000, 0, 0.02f, 1.f, 0, 0},           // max change 0 freezes
        {1, 0, 0.0001f, 1.f, 1000, 1},         // a difference of 1 closes in one frame
        {10, 0, 2.f, 1.f, 1000, 10},           // long frame: stops at the balance
        {100, 0, 0.5f, 5.f, 1000, 100},        // large multiplier: stops at the balance
        {0, 100, 0.5f, 5.f, 1000, 0},          // the same downwards
    };
    for (const CounterCase& c : cases) {
        credit->AvailableCredit = c.available;
        credit->DisplayedCredit = c.displayed;
        credit->CreditSpeedMultiplier = c.speed;
        credit->MaxChangePerSecond = c.maxChange;
        Tick(c.dt);
        EXPECT_EQ(credit->DisplayedCredit, c.expected) << c.available << " from " << c.displayed << " at " << c.dt << " x" << c.speed;
    }
}

TEST_F(CreditSystemTest, CounterSettlesWithoutOscillatingOnLongFrames) {
    // Without the stop at the balance, a frame of 2 s would step by 10 x 2 = 20, first up to 20,
    // then back to 0, and so on.
    credit->AvailableCredit = 10;
    for (int frame = 0; frame < 5; ++frame) {
        Tick(2.f);
        EXPECT_EQ(credit->DisplayedCredit, 10) << "frame " << frame;
    }
}

TEST_F(CreditSystemTest, WorldTicksTheCounterAndAPaymentArrivesOneCreditPerFrame) {
    credit->AvailableCredit = 50;
    // The largest step is 50 x 0.016 = 0.8 and smaller differences give less, so rounding up makes
    // each frame worth exactly one credit.
    for (int frame = 0; frame < 49; ++frame) world->Tick(0.016f);
    EXPECT_EQ(credit->DisplayedCredit, 49);
    world->Tick(0.016f);
    EXPECT_EQ(credit->DisplayedCredit, 50);
}

TEST_F(CreditSystemTest, GenerateDeductionRoundsUpAndNegativeProductsTowardsZero) {
    struct Case {
        int32_t difference;
        float delta;
        int32_t expected;
    };
    // Products are rounded upwards: 2.5 becomes 3, -0.5 becomes 0 and -1.5 becomes -1. The 5000 is
    // first capped at 1000, hence 20 and not 100.
    const Case cases[] = {{1000, 0.016f, 16}, {50, 0.016f, 1}, {1, 0.5f, 1}, {5, 0.5f, 3}, {0, 0.5f, 0},
                          {5000, 0.02f, 20},  {-1, 0.5f, 0},   {-3, 0.5f, -1}};
    Function* fn = credit->FindFunction("GenerateDeduction");
    ASSERT_NE(fn, nullptr);
    for (const Case& c : cases) {
        ParamBlock block(*fn);
        block.Set("DIfference", c.difference);
        block.Set("Delta", c.delta);
        credit->ProcessEvent(fn, block);
        EXPECT_EQ(block.Get<int32_t>("Credit"), c.expected) << c.difference << " at " << c.delta;
    }
}

TEST_F(CreditSystemTest, ReachedCreditGoalFreezesTheCounterUntilTheBalanceChanges) {
    credit->AvailableCredit = 500;
    credit->ReachedCreditGoal = true;
    Tick(0.1f);
    EXPECT_EQ(credit->DisplayedCredit, 0);

    ParamBlock deduct(*credit->FindFunction("DeductCredit"));
    deduct.Set("Modifier", int32_t{100});
    credit->CallFunctionByName("DeductCredit", deduct);
    EXPECT_EQ(deduct.Get<int32_t>("RemainingCredit"), 400);
    EXPECT_TRUE(credit->ReachedCreditGoal) << "a deduction leaves the freeze";
    Tick(0.1f);
    EXPECT_EQ(credit->DisplayedCredit, 0);

    // An amount of 0 leaves the balance at 400, so it is the call itself that clears the flag, not
    // a difference in credit.
    for (const char* change : {"ModifyCredit", "SpendCredit", "EarnedCredit"}) {
        credit->ReachedCreditGoal = true;
        ParamBlock block(*credit->FindFunction(change));
        // The std::string makes this a comparison of text; two char pointers would compare
        // addresses.
        block.Set(change == std::string("ModifyCredit") ? "Modifier" : "Credit", int32_t{0});
        credit->CallFunctionByName(change, block);
        EXPECT_FALSE(credit->ReachedCreditGoal) << change;
    }
    Tick(0.1f);
    EXPECT_GT(credit->DisplayedCredit, 0);
}

TEST_F(CreditSystemTest, OnlyEarningsReportTheNewBalance) {
    auto* manager = Spawn<RecordingAchievementManager>("Achievements");
    credit->AchievementManager = manager;
    credit->AvailableCredit = 30;
    credit->EarnedCredit(20);
    credit->EarnedCredit(0);
    credit->SpendCredit(100);
    credit->SpendCredit(-40);
    credit->ModifyCredit(5);
    int32_t remaining = 0;
    credit->DeductCredit(5, remaining);
    // The earnings take 30 to 50, and an earning of 0 still reports 50. The silent calls then run
    // 50 - 100 = -50, + 40 = -10, + 5 = -5, - 5 = -10.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"HandleCredits 50", "HandleCredits 50"}));
    EXPECT_EQ(credit->AvailableCredit, -10) << "spending never refuses; a negative spend raises the balance";

    credit->AchievementManager = nullptr;
    // With no manager to tell, the earning still counts: -10 + 10 = 0.
    credit->EarnedCredit(10);
    EXPECT_EQ(credit->AvailableCredit, 0);
    EXPECT_EQ(Calls().size(), 2u);
}

TEST_F(CreditSystemTest, EnoughCreditAndCanPurchaseCompareSigned) {
    struct Case {
        int32_t balance, required;
        bool expected;
    };
    // The negative rows need a signed comparison: as unsigned values, -1 would be a huge balance
    // that pays for anything here, and a cost of -3 would be out of reach for a balance of 0.
    const Case cases[] = {{50, 50, true}, {50, 51, false}, {-1, 0, false}, {-1, 5, false}, {0, -3, true}};
    for (const Case& c : cases) {
        credit->AvailableCredit = c.balance;
        ParamBlock enough(*credit->FindFunction("EnoughCredit"));
        enough.Set("RequiredCredits", c.required);
        credit->CallFunctionByName("EnoughCredit", enough);
        ParamBlock purchase(*credit->FindFunction("CanPurchase"));
        purchase.Set("Cost", c.required);
        credit->CallFunctionByName("CanPurchase", purchase);
        EXPECT_EQ(enough.Get<bool>("EnoughCredit"), c.expected) << c.balance << " for " << c.required;
        EXPECT_EQ(purchase.Get<bool>("Purchase"), c.expected) << c.balance << " for " << c.required;
        // Both functions only answer a question, so the balance must come through unchanged.
        EXPECT_EQ(credit->AvailableCredit, c.balance);
    }
}

}  // namespace
}  // namespace veska::test
