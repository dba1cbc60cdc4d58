// The watching head: its components, the turn towards its target the short way, the player
// overlap that alone re-targets it, the picks of its look times, its one-frame sight line, and its
// mesh's animation (the FABRIK graph leaving the reference pose with the identity TargetHead).
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/EventLog.h"
#include "engine/object/CallByName.h"
#include "engine/core/Random.h"
#include "engine/core/ScriptMessages.h"
#include "engine/world/AnimFabrik.h"
#include "engine/world/Assets.h"
#include "engine/world/StaticMeshActor.h"
#include "engine/world/TestEngineServices.h"
#include "game/overseer/VESKAHead.h"
#include "game/overseer/VeskaAnim.h"
#include "game/player/FirstPersonCharacter.h"
#include "tests/game/player/LevelObjectFixture.h"

namespace veska::test {
namespace {

// The step for tests that advance exactly one frame. Checks such as the timer's loss over a single
// tick use the same constant, so the two must stay equal.
constexpr float kFrame = 1.f / 60.f;

class WatchingHeadTest : public LevelObjectTest {
protected:
    // The base SetUp comes first because the steps after it use its world. Messages are cleared
    // before the head is spawned, so the tests that count warnings start from zero. The head hangs
    // at height 300, which is why most targets below share that height: they lie level with it.
    void SetUp() override {
        LevelObjectTest::SetUp();
        services.Attach(world);
        ClearCapturedScriptMessages();
        head = Spawn<game::VESKAHead>("Head", {0.f, 0.f, 300.f});
    }
    // Reads the mesh's rotation in world space, since the turn is applied to the mesh and not to
    // the actor.
    float Yaw() const { return head->SK_Veska->K2_GetComponentRotation().Yaw; }
    // An actor with a root (and no mesh to block the sight line), placed where the head can look at it.
    Actor* Marker(const char* name, Vector at) { return Spawn<StaticMeshActor>(name, at); }
    // Sets the starting pose directly, without a sweep. The hit result is needed by the call's
    // signature and is not read. A Rotator lists pitch, yaw and roll in that order.
    void SetMeshRotation(Rotator r) {
        HitResult hit;
        head->SK_Veska->K2_SetWorldRotation(r, false, hit, false);
    }

    TestEngineServices services;
    game::VESKAHead* head = nullptr;
};

// Checks the state before any tick. The asset and pointer checks that later lines dereference or
// index are ASSERTs, so a missing piece ends the test instead of crashing it.
TEST_F(WatchingHeadTest, StartsHiddenTickingAndWatchingWithTheComponentsItIsBuiltFrom) {
    EXPECT_TRUE(head->bHidden);
    EXPECT_TRUE(head->IsActorTickEnabled());
    // With 50 seconds on the clock no new target is picked during the second or so that the other
    // tests run. Tests that want picks set this to 0 themselves.
    EXPECT_FLOAT_EQ(head->TimeTillSwitch, 50.f);
    // Starts as the opposite of the expected answer, so the call has to write its out parameter
    // for the check to pass.
    bool lookingAtPlayer = false;
    head->LookingAtPlayer(lookingAtPlayer);
    EXPECT_TRUE(lookingAtPlayer) << "true before any pick";

    EXPECT_FALSE(head->Sphere->bVisible);
    ASSERT_TRUE(head->Sphere->GetStaticMesh());
    EXPECT_EQ(head->Sphere->GetStaticMesh()->GetName(), "Sphere");
    ASSERT_EQ(head->Sphere->OverrideMaterials.size(), 1u);
    EXPECT_EQ(head->Sphere->OverrideMaterials[0]->GetName(), "BasicShapeMaterial");
    EXPECT_EQ(head->SK_Veska->GetAttachParent(), head->Sphere.Get());
    EXPECT_EQ(head->SK_Veska->RelativeScale3D, Vector(2.f, 2.f, 2.f));
    EXPECT_EQ(head->SK_Veska->AnimClass.Get(), game::VeskaAnim::StaticClass());
    ASSERT_TRUE(head->SK_Veska->GetAnimInstance());

    // An extent is half a side, so the box measures 5000 units along each axis. The overlap test
    // relies on this: 4000 away is outside and 1000 away is inside.
    EXPECT_EQ(head->Box->BoxExtent, Vector(2500.f, 2500.f, 2500.f));
    EXPECT_EQ(head->Box->GetCollisionProfileName(), Name("Custom"));
    EXPECT_EQ(head->Box->GetCollisionResponseToChannel(ECollisionChannel::Pawn), ECollisionResponse::Overlap);
    // Together with the check above, this pins that pawns are what the box notices. The lookup is
    // asserted first because a name that is not found could leave the channel unset.
    for (const char* ignored : {"WorldStatic", "WorldDynamic", "Visibility", "Camera", "PhysicsBody", "Vehicle", "Destructible", "Projectile"}) {
        ECollisionChannel channel;
        ASSERT_TRUE(FindCollisionChannel(ignored, channel));
        EXPECT_EQ(head->Box->GetCollisionResponseToChannel(channel), ECollisionResponse::Ignore) << ignored;
    }
    ASSERT_TRUE(head->NeckCreak->Sound);
    EXPECT_EQ(head->NeckCreak->Sound->GetName(), "VE_SFX_HeadMovement_Cue");
    // The creak has its sound assigned but starts at volume zero, so its volume must be raised
    // before it can be heard.
    EXPECT_FLOAT_EQ(head->NeckCreak->VolumeMultiplier, 0.f);
    EXPECT_TRUE(head->NeckCreak->bOverrideAttenuation);
    EXPECT_FALSE(head->VO->Sound);
    EXPECT_TRUE(head->VO->bOverrideAttenuation && head->VO->bOverridePriority);
    EXPECT_FLOAT_EQ(head->VO->AttenuationOverrides.FalloffDistance, 1000.f);
    EXPECT_TRUE(head->PhysicalAnimation);
}

TEST_F(WatchingHeadTest, TurnsAboutTheVerticalOnlyTheShortWayAcrossTheHalfTurn) {
    // A target whose look yaw is -80: the goal yaw is -170, from a mesh at yaw 170 and pitch 30.
    head->SelectedTarget = Marker("Behind", {1000.f * std::cos(-80.f * kPi / 180.f), 1000.f * std::sin(-80.f * kPi / 180.f), 300.f});
    // The goal yaw is the look yaw less 90, here -80 - 90 = -170. From 170 that is 20 degrees away
    // across the half turn, but 340 the other way round.
    SetMeshRotation({30.f, 170.f, 0.f});
    head->LookAtTarget(0.05f);  // half of the way in one step (10 per second)
    const Rotator half = head->SK_Veska->K2_GetComponentRotation();
    // The step covers 0.05 x 10 = 0.5 of the 20 degrees, giving 180. The absolute value is taken
    // because 180 and -180 are the same heading and either may come back.
    EXPECT_NEAR(std::fabs(half.Yaw), 180.f, 1e-2f) << "170 + 10, not 170 - 170";
    // The pitch moves by the same fraction, 30 to 15, towards a goal of 0. The head therefore also
    // loses a tilt that it started with.
    EXPECT_NEAR(half.Pitch, 15.f, 1e-2f);
    head->LookAtTarget(0.1f);  // a step of 0.1 s or more arrives
    EXPECT_NEAR(Yaw(), -170.f, 1e-2f);
    EXPECT_NEAR(head->SK_Veska->K2_GetComponentRotation().Pitch, 0.f, 1e-3f);
    // The mesh's Y axis, not its X, points at the target.
    const Rotator now = head->SK_Veska->K2_GetComponentRotation();
    EXPECT_NEAR(now.GetRightVector().X, std::cos(-80.f * kPi / 180.f), 1e-3f);
    const Rotator before = head->SK_Veska->K2_GetComponentRotation();
    head->LookAtTarget(0.f);
    EXPECT_EQ(head->SK_Veska->K2_GetComponentRotation(), before) << "a zero step keeps the rotation";
    // With no target the head turns towards the world origin, straight below it here.
    head->SelectedTarget = nullptr;
    // Looking from height 300 straight down at the origin has no horizontal part, so the look yaw
    // is 0 and the goal is 0 - 90 = -90. The steep pitch of that direction is dropped.
    head->LookAtTarget(1.f);
    EXPECT_NEAR(Yaw(), -90.f, 1e-2f);
}

TEST_F(WatchingHeadTest, OnlyThePlayerWalkingIntoTheBoxRetargetsTheHeadAndItStaysKnown) {
    Actor* lamp = Marker("Lamp", {500.f, 0.f, 300.f});
    head->Targets = {lamp};
    head->SelectedTarget = lamp;
    // It starts out true, so it is cleared here to let the check after the overlap show that the
    // overlap does not set it.
    head->isLookingAtPlayer = false;
    // Both pawns begin 4000 units out along one axis, beyond the box's reach of 2500, so moving
    // them in later is a real entry and not an overlap at the start.
    auto* stranger = Spawn<Character>("Stranger", {4000.f, 0.f, 100.f});
    auto* player = Spawn<game::FirstPersonCharacter>("Player", {0.f, 4000.f, 100.f});
    Run(0.1f);
    EXPECT_FALSE(head->PlayerCharacter) << "both start outside the box";

    // The box responds to the pawn channel as a whole, so this entry overlaps just as the player's
    // does. Telling the two apart is up to the head.
    stranger->SetActorLocation({1000.f, 0.f, 100.f});
    Run(0.1f);
    EXPECT_FALSE(head->PlayerCharacter) << "another pawn is ignored";
    EXPECT_EQ(head->SelectedTarget.Get(), lamp);

    // Read just before a single tick, so the comparison can show that the overlap left the look
    // timer alone: it loses one frame and is not drawn anew.
    const float timeLeft = head->TimeTillSwitch;
    player->SetActorLocation({0.f, 1000.f, 100.f});
    world->Tick(kFrame);
    EXPECT_EQ(head->PlayerCharacter.Get(), player);
    EXPECT_EQ(head->SelectedTarget.Get(), player);
    EXPECT_FALSE(head->isLookingAtPlayer) << "the overlap changes the target only";
    EXPECT_FLOAT_EQ(head->TimeTillSwitch, timeLeft - kFrame);
    // From the next frame on it turns towards the player (goal yaw 0, its Y axis at +Y).
    Run(1.f);
    // The player stands at +Y, a look yaw of 90, and 90 - 90 = 0. Its lower height does not matter
    // because the pitch is not followed.
    EXPECT_NEAR(Yaw(), 0.f, 1e-2f);

    player->SetActorLocation({0.f, 9000.f, 100.f});
    Run(0.1f);
    EXPECT_EQ(head->PlayerCharacter.Get(), player) << "leaving the box forgets nothing";
    // Works from the remembered character and not from the box, so it still finds the player far
    // outside, and it writes both location members.
    head->FindPlayerLocation();
    EXPECT_EQ(head->PlayerLocation, player->K2_GetActorLocation());
    EXPECT_EQ(head->TargetLocation, player->K2_GetActorLocation());
}

// The look time bounds are left at their defaults, and the loop confirms that each pick draws 0
// again. Every frame then counts as finished looking, and a frame that picks does neither the turn
// nor the trace.
TEST_F(WatchingHeadTest, ZeroLookTimesPickEveryFrameAndNeverTurnOrTrace) {
    Actor* only = Marker("Only", {0.f, 800.f, 300.f});
    head->Targets = {only};
    head->TimeTillSwitch = 0.f;
    // The only target lies at +Y, for which the goal yaw would be 0. A start at 33 makes even a
    // partial turn visible.
    SetMeshRotation({0.f, 33.f, 0.f});
    // The branch is chosen at random. A fixed seed keeps the sequence the same on each run, so the
    // counts at the end cannot fail by chance.
    SeedGlobalRandom(7);
    int listPicks = 0, playerPicks = 0;
    for (int frame = 0; frame < 40; ++frame) {
        events::Capture log;
        world->Tick(kFrame);
        EXPECT_FLOAT_EQ(head->TimeTillSwitch, 0.f);
        // The flag tells which branch the pick took. On the player's branch nobody has been seen
        // yet, so the target is empty and the location is the zero vector.
        if (head->isLookingAtPlayer) {
            ++playerPicks;
            EXPECT_FALSE(head->SelectedTarget) << "the player branch before the player was seen";
            EXPECT_EQ(head->TargetLocation, Vector());
        } else {
            ++listPicks;
            EXPECT_EQ(head->SelectedTarget.Get(), only) << "a list of one always gives that entry";
            EXPECT_EQ(head->TargetLocation, only->K2_GetActorLocation());
        }
        EXPECT_TRUE(world->GetDebugLines().empty()) << "a picking frame runs no trace";
        EXPECT_NEAR(Yaw(), 33.f, 1e-3f);
    }
    // Asks for more than five of each in 40 frames instead of an exact split, so the test proves
    // that both branches ran without fixing the generator's sequence.
    EXPECT_GT(listPicks, 5);
    EXPECT_GT(playerPicks, 5);
    EXPECT_TRUE(CapturedScriptMessages().empty());
}

// Targets is never filled here. A pick from the list still reads index 0 and reports it once,
// while a pick of the player reports nothing, so messages and list picks must agree in number.
TEST_F(WatchingHeadTest, AnEmptyListWarnsOnEveryPickOfItsBranch) {
    head->TimeTillSwitch = 0.f;
    SeedGlobalRandom(3);
    int listPicks = 0;
    for (int frame = 0; frame < 20; ++frame) {
        world->Tick(kFrame);
        listPicks += head->isLookingAtPlayer ? 0 : 1;
    }
    // Guards against a hollow pass: with no list pick at all the next comparison would be 0
    // against 0, and reading the first message would be out of range.
    ASSERT_GT(listPicks, 0);
    ASSERT_EQ(CapturedScriptMessages().size(), static_cast<size_t>(listPicks));
    EXPECT_EQ(CapturedScriptMessages()[0].text, "Attempted to access index 0 from array of length 0!");
}

TEST_F(WatchingHeadTest, TheLookTimeIsDrawnBetweenItsBoundsInEitherOrder) {
    // The minimum is set above the maximum on purpose. Draws must still land between 2 and 4.
    head->MinLookTime = 4.f;
    head->MaxLookTime = 2.f;
    for (int i = 0; i < 20; ++i) {
        head->GenerateRandomLookTime();
        EXPECT_GE(head->TimeTillSwitch, 2.f);
        EXPECT_LE(head->TimeTillSwitch, 4.f);
    }
    bool done = true;
    head->TimeTillSwitch = 1.f;
    head->HasFinishedLooking(0.25f, done);
    EXPECT_FALSE(done);
    EXPECT_FLOAT_EQ(head->TimeTillSwitch, 0.75f);
    // The 0.75 left less 2 would be -1.25. The timer stops at 0, so overshoot from a long frame is
    // not carried into the next look.
    head->HasFinishedLooking(2.f, done);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(head->TimeTillSwitch, 0.f);
}

TEST_F(WatchingHeadTest, TheSightLineRunsFromTheHeadAlongItsForwardAxisForOneFrame) {
    head->SelectedTarget = Marker("Ahead", {0.f, 1000.f, 300.f});  // goal yaw 0: forward is +X
    // A full second lets the turn finish first, so the line's direction can be compared with fixed
    // numbers. The capture opened afterwards then holds the events of one frame.
    Run(1.f);
    events::Capture log;
    world->Tick(kFrame);
    const std::vector<DebugLine>& lines = world->GetDebugLines();
    ASSERT_EQ(lines.size(), 1u) << "nothing blocks it";
    EXPECT_TRUE(lines[0].start.Equals({0.f, 0.f, 300.f}, 1e-3f));
    // The target is at +Y yet the line runs along +X, because it is the mesh's Y axis that faces
    // the target while the trace follows its forward axis.
    EXPECT_TRUE(lines[0].end.Equals({1500.f, 0.f, 300.f}, 1e-2f)) << "start + forward x 1500";
    EXPECT_EQ(lines[0].color, (LinearColor{1.f, 0.f, 0.f, 1.f}));
    ASSERT_EQ(log.Events().size(), 1u);
    EXPECT_EQ(log.Events()[0].category, "debug");
    // A frame that picks would overwrite this location. The long initial timer rules that out
    // here, so the written value must survive the tick.
    head->SetTargetLocation({1.f, 2.f, 3.f});
    world->Tick(kFrame);
    EXPECT_EQ(head->TargetLocation, Vector(1.f, 2.f, 3.f));
    EXPECT_NEAR(Yaw(), 0.f, 1e-2f) << "the target location does not steer the turn";
}

TEST_F(WatchingHeadTest, SpeakPlaysTheLineOnTheVoiceComponent) {
    auto* line = NewObject<SoundCue>(world, "Line");
    // The call goes through the registered names, so renaming the function or its parameter fails
    // here. The cue is wrapped as a SoundBase reference to match the declared parameter type.
    EXPECT_TRUE(CallByName(head, "Speak", Arg("VO_Source", ObjectRef<SoundBase>(line))));
    EXPECT_EQ(head->VO->Sound.Get(), line);
    EXPECT_TRUE(head->VO->IsPlaying());
}

TEST_F(WatchingHeadTest, TheHeadsAnimationKeepsTheReferencePoseWithTheIdentityTargetAndFollowsAnOffset) {
    auto* anim = Cast<game::VeskaAnim>(head->SK_Veska->GetAnimInstance().Get());
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->RootMotionMode, ERootMotionMode::IgnoreRootMotion);
    const Skeleton* skeleton = anim->GetSkeleton();
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(skeleton->GetName(), "SK_Veska_Skeleton");
    Run(0.1f);
    const int32_t headJoint = skeleton->FindBoneIndex(Name("veska_head_jnt"));
    // Asserted because the index is converted to an unsigned size below, where -1 would become a
    // huge one.
    ASSERT_GE(headJoint, 0);
    // The reference pose is stored relative to each bone's parent, while the animation hands out
    // positions relative to the component. It must be converted before the two can be compared.
    const BonePose reference = LocalToComponent(*skeleton, skeleton->RefBonePose);
    ASSERT_EQ(anim->GetComponentSpacePose().size(), reference.size());
    for (size_t i = 0; i < reference.size(); ++i)
        EXPECT_TRUE(anim->GetComponentSpacePose()[i].Location.Equals(reference[i].Location, 1e-4f)) << skeleton->BoneNames[i].str();
    EXPECT_EQ(anim->AnimGraphNode_Fabrik_9B84580A4BFCB6461AB3ACB51BAD8C40.Alpha, 0.5f);

    // An offset written into TargetHead counts from the head joint at the next evaluation.
    anim->TargetHead.Location = {30.f, 0.f, 0.f};
    Run(0.1f);
    const Vector moved = anim->GetComponentSpacePose()[static_cast<size_t>(headJoint)].Location;
    EXPECT_EQ(anim->AnimGraphNode_Fabrik_9B84580A4BFCB6461AB3ACB51BAD8C40.EffectorTransform.Location, Vector(30.f, 0.f, 0.f));
    // The joint must clearly move but not reach 30, as the node's weight of 0.5 blends the solved
    // pose with the incoming one.
    EXPECT_GT(moved.X, 5.f);
    EXPECT_LT(moved.X, 30.f) << "half weight: short of the effector";
}

}  // namespace
}  // namespace veska::test
