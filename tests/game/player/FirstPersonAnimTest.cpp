// The arms animation: its two flags from the owning pawn, and its state machine through a jump
// (walking off a ledge), with the exit order, the time rules and the first update skipped.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/world/MovementComponent.h"
#include "game/player/FirstPerson_AnimBP.h"
#include "tests/game/player/PlayerFixture.h"

namespace veska::test {
namespace {

class ArmsAnimTest : public PlayerWorldTest {
protected:
    void SetUp() override {
        PlayerWorldTest::SetUp();
        Begin();
        arms = Cast<game::FirstPerson_AnimBP>(player->Mesh2P->GetAnimInstance().Get());
        ASSERT_NE(arms, nullptr);
        movement = player->GetCharacterMovement();
    }
    // The pawn as the movement left it; the animation updates on its own.
    void Pawn(Vector velocity, bool falling) {
        movement->Velocity = velocity;
        movement->MovementMode = falling ? EMovementMode::MOVE_Falling : EMovementMode::MOVE_Walking;
    }
    std::string Update(float dt = kStep) {
        arms->UpdateAnimation(dt);
        return arms->GetCurrentStateName(0).str();
    }
    game::FirstPerson_AnimBP* arms = nullptr;
    CharacterMovementComponent* movement = nullptr;
};

TEST_F(ArmsAnimTest, TheFlagsAreTheOwnersFallingAndAnyVelocityAtAll) {
    struct Case {
        Vector velocity;
        bool falling;
        bool moving, inAir;
    };
    const Case cases[] = {
        {{0.f, 0.f, 0.f}, false, false, false},  {{0.001f, 0.f, 0.f}, false, true, false}, {{0.f, 0.f, -3.f}, false, true, false},
        {{0.f, 0.f, -300.f}, true, true, true}, {{0.f, 0.f, 0.f}, true, false, true},
    };
    for (const Case& k : cases) {
        Pawn(k.velocity, k.falling);
        Update();
        EXPECT_EQ(arms->IsMoving, k.moving) << k.velocity.X << " " << k.velocity.Z;
        EXPECT_EQ(arms->bIsInAir, k.inAir) << k.falling;
    }
    // Without a pawn nothing changes: the flags keep their last values.
    auto* loose = NewObject<game::FirstPerson_AnimBP>(world, "Loose");
    loose->InitializeAnimation();
    loose->IsMoving = true;
    loose->UpdateAnimation(kStep);
    loose->UpdateAnimation(kStep);
    EXPECT_TRUE(loose->IsMoving);
    EXPECT_EQ(loose->GetCurrentStateName(0).str(), "FPP_Run") << "the machine follows the kept flag";
}

TEST_F(ArmsAnimTest, StandingStaysIdleAndTheFirstUpdateTakesNoExit) {
    Pawn({}, false);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Update(), "FPP_Idle");
    TearDown();
    SetUp();
    Pawn({250.f, 0.f, 0.f}, true);
    EXPECT_EQ(Update(), "FPP_Idle") << "first update";
    EXPECT_EQ(Update(), "FPP_JumpStart") << "in the air wins over moving";
}

TEST_F(ArmsAnimTest, AJumpRunsStartLoopEndThenIdleAndRunFollows) {
    Pawn({250.f, 0.f, 0.f}, false);
    Update();
    EXPECT_EQ(Update(), "FPP_Run");
    Pawn({250.f, 0.f, -10.f}, true);  // walked off a ledge
    EXPECT_EQ(Update(), "FPP_JumpStart") << "running and falling: the jump exit is tested first";
    Pawn({}, false);                  // landed during the jump start, and stopped
    // The jump start (0.3 s) still plays until at most 0.1 s remain; the loop then leaves in the
    // same update, since the pawn is on the ground (at most three transitions a frame).
    // Updates while in `state`; gives the state it left for and its player's time at that test.
    const auto leave = [&](const std::string& state, const AnimNode_SequencePlayer& sequence, float& timeAtTest) {
        std::string now = state;
        while (now == state) {
            timeAtTest = sequence.InternalTimeAccumulator;
            now = Update();
        }
        return now;
    };
    float startTime = 0.f, endTime = 0.f;
    EXPECT_EQ(leave("FPP_JumpStart", arms->AnimGraphNode_SequencePlayer_BFF64F4B46D7BCDA664E36A93E4AC4AA, startTime), "FPP_JumpEnd");
    EXPECT_GE(0.1f, 0.3f - startTime);
    EXPECT_LT(0.1f, 0.3f - (startTime - kStep)) << "not a frame earlier";
    // The end (0.4 s) plays until at most 0.1 s remain, then goes to idle, never straight to run.
    EXPECT_EQ(leave("FPP_JumpEnd", arms->AnimGraphNode_SequencePlayer_6185C6CD492FBBA77199998F8E64BA49, endTime), "FPP_Idle");
    EXPECT_GE(0.1f, 0.4f - endTime);
    EXPECT_LT(0.1f, 0.4f - (endTime - kStep));
    EXPECT_EQ(Update(), "FPP_Idle");
    Pawn({250.f, 0.f, 0.f}, false);
    EXPECT_EQ(Update(), "FPP_Run") << "idle goes on to run at its next test";
}

TEST_F(ArmsAnimTest, TheTimeRulesPassAtExactlyATenthLeft) {
    const std::string rule = "EvaluateGraphExposedInputs_ExecuteUbergraph_FirstPerson_AnimBP_AnimGraphNode_TransitionResult_";
    struct Case {
        const char* suffix;
        int usedAsset;
        AnimNode_SequencePlayer game::FirstPerson_AnimBP::*player;
        AnimNode_TransitionResult game::FirstPerson_AnimBP::*node;
    };
    const Case cases[] = {
        {"FD08A51A4E3E4A767C7ED6B9E0A8B8C8", 3, &game::FirstPerson_AnimBP::AnimGraphNode_SequencePlayer_BFF64F4B46D7BCDA664E36A93E4AC4AA,
         &game::FirstPerson_AnimBP::AnimGraphNode_TransitionResult_FD08A51A4E3E4A767C7ED6B9E0A8B8C8},
        {"DF5EA38F40899E6FA34A95A078F6AC7B", 1, &game::FirstPerson_AnimBP::AnimGraphNode_SequencePlayer_6185C6CD492FBBA77199998F8E64BA49,
         &game::FirstPerson_AnimBP::AnimGraphNode_TransitionResult_DF5EA38F40899E6FA34A95A078F6AC7B},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.suffix);
        // A length of 0.2 leaves exactly 0.1 (as 32-bit floats) at time 0.1.
        auto* sequence = GetUsedAsset<AnimSequenceBase>(game::FirstPerson_AnimBP::StaticClass(), k.usedAsset);
        ASSERT_NE(sequence, nullptr);
        const float length = sequence->SequenceLength;
        sequence->SequenceLength = 0.2f;
        ASSERT_EQ(0.2f - 0.1f, 0.1f);
        (arms->*k.player).InternalTimeAccumulator = 0.1f;
        arms->CallFunctionByName(Name(rule + k.suffix));
        EXPECT_TRUE((arms->*k.node).bCanEnterTransition);
        (arms->*k.player).InternalTimeAccumulator = std::nextafter(0.1f, 0.f);
        arms->CallFunctionByName(Name(rule + k.suffix));
        EXPECT_FALSE((arms->*k.node).bCanEnterTransition);
        sequence->SequenceLength = length;
    }
}

}  // namespace
}  // namespace veska::test
