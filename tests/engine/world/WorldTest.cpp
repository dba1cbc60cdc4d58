/*
 * Runs small scenes in a real world and checks what can be seen from outside: the order of
 * recorded event strings, query results, overlaps, trace hits, debug lines, playback positions and
 * live object counts. The usual path is to spawn actors, add components and set them up by hand,
 * tick the world, then compare. Recorder actors append to one shared event list, so tests with
 * several phases clear it before the step they measure. Positions and times are chosen so that the
 * expected values can be worked out from default sizes and tick lengths.
 */
#include <gtest/gtest.h>

#include "engine/core/EventLog.h"
#include "engine/world/GameplayStatics.h"
#include "engine/world/LevelSequence.h"
#include "engine/world/MeshComponent.h"
#include "engine/world/MovementComponent.h"
#include "engine/world/PlayerController.h"
#include "engine/world/ShapeComponent.h"
#include "engine/world/SystemLibrary.h"
#include "engine/world/TestEngineServices.h"
#include "engine/world/TimelineComponent.h"
#include "engine/world/WorldFixtures.h"

namespace veska::test {
namespace {

using Strings = std::vector<std::string>;

// The fixture's world is replaced by one whose load phases the test calls itself. The member is
// reassigned, so the fixture is left holding the new world and not the destroyed one.
TEST_F(WorldTest, LoadPhasesRunInOrderAndTheFrameFollowsTheDocumentedOrder) {
    World::DestroyWorld(world);
    world = World::CreateWorld("Loading");
    auto* a = world->PlaceActor<RecorderActor>("A");
    auto* b = world->PlaceActor<QuietActor>("B");
    EXPECT_TRUE(Events().empty()) << "placing runs nothing";
    world->RunConstructionScripts();
    // Post load and construction run as a pair per actor, so A is fully constructed before B's
    // post load. Begin play is a separate pass after all of them.
    EXPECT_EQ(Events(), (Strings{"A:post load", "A:construct", "B:post load", "B:construct"}));
    world->BeginPlay();
    EXPECT_EQ(Events(), (Strings{"A:post load", "A:construct", "B:post load", "B:construct", "A:begin", "B:begin"}));

    // One of each timed service, all due in the next frame.
    world->Tick(0.25f);
    // The timer and the delay are both 0.25 s, the length of the measured frame, so both fall due
    // in it. The tick above runs before they exist, and its events are cleared below.
    world->GetTimerManager().SetTimerByFunctionName(a, "OnTimer", 0.25f, false, world->GetFrameNumber());
    auto* timeline = static_cast<TimelineComponent*>(a->CreateComponentOfClass(TimelineComponent::StaticClass(), "Timeline"));
    timeline->SetUpdateFunction("Timeline__UpdateFunc");
    // Far longer than the frame, so the timeline updates without finishing and no finished event
    // joins the list.
    timeline->SetTimelineLength(10.f);
    // The 7 is the entry point handed to the named resume function, which logs it as "A:resume 7".
    Delay(a, 0.25f, {7, 1, "ExecuteUbergraph_Recorder_1", a});
    timeline->Play();
    Events().clear();
    world->Tick(0.25f);
    EXPECT_EQ(Events(), (Strings{"A:tick 0.25", "A:component", "B:component", "A:timer", "A:update 0.0000 dir 0", "A:resume 7"}))
        << "actor then its components, in placement order; then timers, timelines, latent actions; B does not tick";
    (void)b;
}

TEST_F(WorldTest, ActorQueriesKeepPlacementOrderIncludeSubclassesAndSkipDestroyed) {
    auto* first = Spawn<QuietActor>("First");
    auto* second = Spawn<RecorderActor>("Second");
    auto* third = Spawn<QuietActor>("Third");
    std::vector<ObjectRef<Actor>> found{second};  // the query empties the array first
    GetAllActorsOfClass(second, RecorderActor::StaticClass(), found);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].Get(), first);
    EXPECT_EQ(found[1].Get(), second);
    EXPECT_EQ(found[2].Get(), third);
    // Second is a plain RecorderActor, so a query for the subclass leaves it out, while the base
    // class query above returned all three.
    GetAllActorsOfClass(second, QuietActor::StaticClass(), found);
    EXPECT_EQ(found.size(), 2u);

    ObjectRef<Actor> handle = first;
    first->K2_DestroyActor();
    EXPECT_FALSE(IsValid(handle)) << "destroyed outside a tick: freed at once";
    GetAllActorsOfClass(second, RecorderActor::StaticClass(), found);
    EXPECT_EQ(found.size(), 2u);
    // The destroy ends play exactly once.
    EXPECT_EQ(EventsWith("First:end").size(), 1u);
}

TEST_F(WorldTest, DestroyDuringTickIsDeferredToTheEndOfTheFrame) {
    auto* doomed = Spawn("Doomed");
    Spawn("Witness");
    ObjectRef<Actor> handle = doomed;
    // The actor destroys itself from inside its own tick, while the world is still walking its
    // actors and before Doomed's components have had their turn.
    doomed->onTick = [](RecorderActor& self) { self.K2_DestroyActor(); };
    world->Tick(0.1f);
    EXPECT_FALSE(IsValid(handle));
    EXPECT_EQ(EventsWith("Doomed:component").size(), 0u) << "a destroyed actor's components stop at once";
    // Witness comes after Doomed in the order, so its tick shows that the walk carries on past an
    // actor destroyed on the way.
    EXPECT_EQ(EventsWith("Witness:tick").size(), 1u);
}

TEST_F(WorldTest, PlayerCharacterIsPossessedAndFound) {
    EXPECT_EQ(GetPlayerCharacter(world, 0), nullptr);
    auto* character = world->SpawnActor<Character>("Player");
    // No pawn is passed in: the world picks the character spawned above, so the spawn must come
    // first.
    PlayerController* pc = world->PossessPlayer();
    ASSERT_NE(pc, nullptr);
    EXPECT_EQ(GetPlayerController(world, 0), pc);
    // The lookups take an actor as context as well as the world itself.
    EXPECT_EQ(GetPlayerCharacter(character, 0), character);
    EXPECT_EQ(GetPlayerPawn(world, 0), character);
    // There is one player, so index 1 gives null and not the first controller.
    EXPECT_EQ(GetPlayerController(world, 1), nullptr);
    EXPECT_NE(character->GetCapsuleComponent(), nullptr);
    // The component names are compared literally, so renaming one of these default components
    // breaks this test.
    EXPECT_EQ(character->GetCapsuleComponent()->GetName(), "CollisionCylinder");
    EXPECT_EQ(character->GetCharacterMovement()->GetName(), "CharMoveComp");
    EXPECT_EQ(character->GetMesh()->GetName(), "CharacterMesh0");
    EXPECT_EQ(character->GetRootComponent(), character->GetCapsuleComponent());
}

TEST_F(WorldTest, OverlapsBeginAndEndOncePerPairWithTheHandlerSignature) {
    auto* trigger = Spawn("Trigger");
    auto* box = static_cast<BoxComponent*>(trigger->CreateComponentOfClass(BoxComponent::StaticClass(), "Box"));
    box->SetupAttachment(trigger->GetRootComponent());
    box->RelativeScale3D = {3.f, 2.f, 0.75f};
    // The unscaled box has a half extent of 32 on each axis: 32 * 3 = 96, 32 * 2 = 64 and 32 *
    // 0.75 = 24.
    EXPECT_EQ(box->GetScaledBoxExtent(), Vector(96.f, 64.f, 24.f));
    box->OnComponentBeginOverlap.AddDynamic(trigger, "OnBeginOverlap");
    box->OnComponentEndOverlap.AddDynamic(trigger, "OnEndOverlap");

    // At x = 500 the ball is far outside the box, so the first tick must report nothing.
    auto* visitor = Spawn("Visitor", {500.f, 0.f, 0.f});
    auto* sphere = static_cast<SphereComponent*>(visitor->CreateComponentOfClass(SphereComponent::StaticClass(), "Ball"));
    sphere->SetupAttachment(visitor->GetRootComponent());
    sphere->SetSphereRadius(10.f, false);

    world->Tick(0.1f);
    EXPECT_TRUE(EventsWith("overlap").empty());
    // The ball reaches from 90 to 110 at x = 100, so the overlap begins on the first step. The
    // other two steps stay inside and must not report it again.
    for (float x : {100.f, 50.f, 0.f}) {  // x = 100 touches the box face at 96 + 10
        visitor->SetActorLocation({x, 0.f, 0.f});
        world->Tick(0.1f);
    }
    EXPECT_EQ(EventsWith("overlap"), (Strings{"Trigger:begin overlap Box with Visitor.Ball 0 0"}));
    EXPECT_TRUE(box->IsOverlappingActor(visitor));
    visitor->SetActorLocation({0.f, 0.f, 200.f});
    // At z = 200 the ball's lowest point is 190, well above the box top at 24, so the overlap
    // ends. The second tick shows that the end is not repeated.
    world->Tick(0.1f);
    world->Tick(0.1f);
    visitor->SetActorLocation({0.f, 0.f, 0.f});
    world->Tick(0.1f);
    EXPECT_EQ(EventsWith("overlap"), (Strings{"Trigger:begin overlap Box with Visitor.Ball 0 0", "Trigger:end overlap Box with Visitor",
                                               "Trigger:begin overlap Box with Visitor.Ball 0 0"}));
    // Turning the box 90 degrees about Z swaps its X and Y extents.
    visitor->SetActorLocation({80.f, 0.f, 0.f});
    // At x = 80 the ball starts at 70, inside the old X extent of 96 but outside the turned one of
    // 64. The second end event therefore comes from the rotation, which is written straight to the
    // field.
    box->RelativeRotation = {0.f, 90.f, 0.f};
    world->Tick(0.1f);
    EXPECT_EQ(EventsWith("end overlap").size(), 2u);
}

// A workstation's box and its screen's shapes sit inside one another: an actor never overlaps itself.
TEST_F(WorldTest, TwoShapesOfOneActorNeverOverlap) {
    auto* a = Spawn("A");
    auto* first = static_cast<SphereComponent*>(a->CreateComponentOfClass(SphereComponent::StaticClass(), "First"));
    auto* second = static_cast<BoxComponent*>(a->CreateComponentOfClass(BoxComponent::StaticClass(), "Second"));
    second->SetupAttachment(a->GetRootComponent());
    for (PrimitiveComponent* shape : {static_cast<PrimitiveComponent*>(first), static_cast<PrimitiveComponent*>(second)}) {
        shape->SetCollisionProfileName("OverlapAll");
        shape->OnComponentBeginOverlap.AddDynamic(a, "OnBeginOverlap");
    }
    world->Tick(0.1f);
    world->Tick(0.1f);
    EXPECT_TRUE(EventsWith("begin overlap").empty());
    EXPECT_FALSE(first->IsOverlappingComponent(second));
    // The same two shapes on two actors do overlap: the case above is not empty for another reason.
    auto* b = Spawn("B");
    auto* other = static_cast<SphereComponent*>(b->CreateComponentOfClass(SphereComponent::StaticClass(), "Other"));
    other->SetCollisionProfileName("OverlapAll");
    world->Tick(0.1f);
    // The new sphere meets both of A's shapes at the origin, and each of those has a handler,
    // which makes two events. The sphere on B has no handler and logs nothing.
    EXPECT_EQ(EventsWith("begin overlap").size(), 2u);
}

TEST_F(WorldTest, ShapesThatBlockEachOtherOrIgnoreDoNotOverlap) {
    struct Case {
        const char* profileA;
        const char* profileB;
        bool overlaps;
    };
    // An overlap needs a pair of profiles that neither block nor ignore each other. Pawn against
    // BlockAllDynamic blocks, while OverlapOnlyPawn reacts to Pawn but not to BlockAllDynamic.
    for (const Case& c : {Case{"OverlapAllDynamic", "Pawn", true}, Case{"BlockAllDynamic", "Pawn", false}, Case{"NoCollision", "OverlapAll", false},
                          Case{"OverlapOnlyPawn", "Pawn", true}, Case{"OverlapOnlyPawn", "BlockAllDynamic", false}}) {
        auto* a = Spawn("A");
        auto* b = Spawn("B");
        auto* sa = static_cast<SphereComponent*>(a->CreateComponentOfClass(SphereComponent::StaticClass(), "S"));
        auto* sb = static_cast<SphereComponent*>(b->CreateComponentOfClass(SphereComponent::StaticClass(), "S"));
        sa->SetCollisionProfileName(c.profileA);
        sb->SetCollisionProfileName(c.profileB);
        // Only the first shape has a handler, so an overlapping pair counts as one event and not
        // two.
        sa->OnComponentBeginOverlap.AddDynamic(a, "OnBeginOverlap");
        world->Tick(0.1f);
        EXPECT_EQ(EventsWith("begin overlap").size(), c.overlaps ? 1u : 0u) << c.profileA << " vs " << c.profileB;
        // Both actors stand at the origin, so any left alive would overlap the shapes of the next
        // case and spoil its count.
        a->K2_DestroyActor();
        b->K2_DestroyActor();
        Events().clear();
    }
}

TEST_F(WorldTest, LineTraceFindsTheNearestBlockingShape) {
    auto* self = Spawn("Self");
    auto* near = Spawn("Near", {200.f, 0.f, 0.f});
    auto* far = Spawn("Far", {400.f, 0.f, 0.f});
    // Self gets a blocking box too, and the trace starts inside it. Without the last argument,
    // which leaves out the calling actor, it could hit its own body.
    for (Actor* a : {static_cast<Actor*>(self), static_cast<Actor*>(near), static_cast<Actor*>(far)}) {
        auto* box = static_cast<BoxComponent*>(a->CreateComponentOfClass(BoxComponent::StaticClass(), "Body"));
        box->SetupAttachment(a->GetRootComponent());
        box->SetCollisionProfileName("BlockAll");
    }
    HitResult hit;
    ASSERT_TRUE(LineTraceSingle(self, {0.f, 0.f, 0.f}, {1000.f, 0.f, 0.f}, ECollisionChannel::Visibility, false, {}, hit, true));
    EXPECT_EQ(hit.Actor.Get(), near);
    // Near's centre is at 200 and its default half extent is 32, so the face towards the start is
    // at 200 - 32 = 168. The trace starts at the origin, so the distance is the same number.
    EXPECT_NEAR(hit.Location.X, 168.f, 1e-3f);
    EXPECT_NEAR(hit.Distance, 168.f, 1e-3f);
    EXPECT_EQ(hit.Normal, Vector(-1.f, 0.f, 0.f));
    EXPECT_EQ(hit.TraceEnd, Vector(1000.f, 0.f, 0.f));

    // With Near on the ignore list the trace passes through it and reaches Far behind it.
    ASSERT_TRUE(LineTraceSingle(self, {0.f, 0.f, 0.f}, {1000.f, 0.f, 0.f}, ECollisionChannel::Visibility, false, {near}, hit, true));
    EXPECT_EQ(hit.Actor.Get(), far);
    EXPECT_FALSE(LineTraceSingle(self, {0.f, 0.f, 0.f}, {0.f, 1000.f, 0.f}, ECollisionChannel::Visibility, false, {}, hit, true));
    // The same result object held a hit from the trace before, so a miss has to clear it as well
    // as return false.
    EXPECT_FALSE(hit.bBlockingHit);
    // Pawns ignore the visibility channel.
    static_cast<BoxComponent*>(near->GetComponentByClass(BoxComponent::StaticClass()).Get())->SetCollisionProfileName("Pawn");
    // Near still stands in front of Far; its new profile alone lets the trace through.
    ASSERT_TRUE(LineTraceSingle(self, {0.f, 0.f, 0.f}, {1000.f, 0.f, 0.f}, ECollisionChannel::Visibility, false, {}, hit, true));
    EXPECT_EQ(hit.Actor.Get(), far);
}

TEST_F(WorldTest, ADrawnTraceLeavesDebugLinesForOneFrameSplitAtItsHit) {
    auto* self = Spawn("Self");
    auto* wall = Spawn("Wall", {200.f, 0.f, 0.f});
    auto* box = static_cast<BoxComponent*>(wall->CreateComponentOfClass(BoxComponent::StaticClass(), "Body"));
    box->SetupAttachment(wall->GetRootComponent());
    box->SetCollisionProfileName("BlockAll");
    const LinearColor red{1.f, 0.f, 0.f, 1.f}, green{0.f, 1.f, 0.f, 1.f};
    // Collects logged events from here on, so the text written for a drawn line can be checked
    // below.
    events::Capture log;
    HitResult hit;
    // This one hits the wall at 200 - 32 = 168 and gives two lines, red up to the hit and green
    // beyond it. The 5 second duration does not count for one-frame drawing, as the ticks below
    // show.
    LineTraceSingle(self, {0.f, 0.f, 0.f}, {1000.f, 0.f, 0.f}, ECollisionChannel::Visibility, false, {}, hit, true, EDrawDebugTrace::ForOneFrame, red, green, 5.f);
    // A miss stays one red line over its full length.
    LineTraceSingle(self, {0.f, 0.f, 0.f}, {0.f, 1000.f, 0.f}, ECollisionChannel::Visibility, false, {}, hit, true, EDrawDebugTrace::ForOneFrame, red, green, 5.f);
    // Without the drawing arguments a trace adds no line, so this call must leave the count at
    // three.
    LineTraceSingle(self, {0.f, 0.f, 0.f}, {0.f, -1000.f, 0.f}, ECollisionChannel::Visibility, false, {}, hit, true);
    const std::vector<DebugLine>& lines = world->GetDebugLines();
    ASSERT_EQ(lines.size(), 3u) << "the hit splits the first trace; the undrawn trace draws nothing";
    EXPECT_EQ(lines[0].end, Vector(168.f, 0.f, 0.f));
    EXPECT_EQ(lines[0].color, red);
    EXPECT_EQ(lines[1].start, Vector(168.f, 0.f, 0.f));
    EXPECT_EQ(lines[1].color, green);
    EXPECT_EQ(lines[2].end, Vector(0.f, 1000.f, 0.f));
    EXPECT_EQ(lines[2].color, red);
    EXPECT_TRUE(log.Contains("debug", "line {X=0, Y=0, Z=0} -> {X=0, Y=1000, Z=0} {R=1, G=0, B=0, A=1}"));
    world->DrawDebugLine({{}, {0.f, 0.f, 1.f}, green}, EDrawDebugTrace::ForDuration, 0.5f);
    world->DrawDebugLine({{}, {0.f, 0.f, 2.f}, green}, EDrawDebugTrace::Persistent, 0.f);
    world->Tick(0.25f);
    // Five lines were present before the tick: three from the traces, which are dropped, and the
    // timed and persistent ones, which stay.
    ASSERT_EQ(world->GetDebugLines().size(), 2u) << "the one-frame lines are gone in the next frame";
    world->Tick(0.25f);
    // This brings the elapsed time to 0.75 s, clearly past the 0.5 s duration. The persistent line
    // was added with duration 0 and still remains.
    world->Tick(0.25f);
    ASSERT_EQ(world->GetDebugLines().size(), 1u) << "the timed line lasts its half second";
    EXPECT_EQ(world->GetDebugLines()[0].end, Vector(0.f, 0.f, 2.f));
}

// The name lookup needs no world, so this test does without the fixture.
TEST(CollisionChannelTest, ChannelsGoByTheProjectsNames) {
    // Starts as a channel that neither successful lookup returns, so the comparisons prove that
    // the result was written.
    ECollisionChannel channel = ECollisionChannel::WorldStatic;
    ASSERT_TRUE(FindCollisionChannel("Projectile", channel));
    // A numbered game channel is found by the name the project gives it, while Destructible below
    // goes by its own enum name.
    EXPECT_EQ(channel, ECollisionChannel::GameTraceChannel1);
    ASSERT_TRUE(FindCollisionChannel("Destructible", channel));
    EXPECT_EQ(channel, ECollisionChannel::Destructible);
    EXPECT_FALSE(FindCollisionChannel("Missile", channel));
    EXPECT_FALSE(FindCollisionChannel("", channel)) << "the unnamed game channels are not found by an empty name";
    EXPECT_EQ(CollisionChannelName(ECollisionChannel::Pawn), Name("Pawn"));
}

TEST_F(WorldTest, AttachedComponentsFollowTheirParent) {
    auto* actor = Spawn("Mover", {100.f, 0.f, 0.f});
    auto* child = static_cast<SceneComponent*>(actor->CreateComponentOfClass(SceneComponent::StaticClass(), "Child"));
    child->SetupAttachment(actor->GetRootComponent());
    // The relative location is written straight to the field, and the next read of the world
    // location must already include it: 100 + 10 = 110.
    child->RelativeLocation = {10.f, 0.f, 0.f};
    EXPECT_EQ(child->K2_GetComponentLocation(), Vector(110.f, 0.f, 0.f));
    actor->SetActorRotation({0.f, 90.f, 0.f});
    // A yaw of 90 degrees turns the child's offset from +X to +Y, giving (100, 10, 0). The
    // tolerance absorbs float rounding in the rotation.
    EXPECT_TRUE(child->K2_GetComponentLocation().Equals({100.f, 10.f, 0.f}, 1e-3f));
    EXPECT_TRUE(child->GetForwardVector().Equals({0.f, 1.f, 0.f}, 1e-5f));
    // Hiding a parent leaves its children visible.
    actor->GetRootComponent()->SetVisibility(false, false);
    EXPECT_TRUE(child->IsVisible());
    // The second argument carries the change down to attached children; with false above, only the
    // parent was hidden.
    actor->GetRootComponent()->SetVisibility(false, true);
    EXPECT_FALSE(child->IsVisible());
}

TEST_F(WorldTest, SequencePlayerAdvancesAtItsRateAndStopsAtTheEnd) {
    auto* sequence = NewObject<LevelSequence>(world, "Stage");
    sequence->Length = 2.f;
    auto* actor = world->SpawnActor<LevelSequenceActor>("StageActor");
    // The sequence is assigned before the player is fetched, and the player then reports the
    // sequence's length of 2.
    actor->SetSequence(sequence);
    MovieSceneSequencePlayer* player = actor->GetSequencePlayer().Get();
    ASSERT_NE(player, nullptr);
    EXPECT_FLOAT_EQ(player->GetLength(), 2.f);
    player->SetPlayRate(2.f);
    events::Capture log;
    player->Play();
    player->Play();
    EXPECT_EQ(log.Events().size(), 1u) << "a start is logged once, not a play while playing";
    EXPECT_TRUE(log.Contains("sequence", "play StageActor"));
    world->Tick(0.25f);
    // Position advances by frame time times rate: 0.25 * 2 = 0.5.
    EXPECT_FLOAT_EQ(player->GetPlaybackPosition(), 0.5f);
    world->SetGamePaused(true);
    world->Tick(0.25f);
    EXPECT_FLOAT_EQ(player->GetPlaybackPosition(), 0.5f) << "frozen while paused";
    world->SetGamePaused(false);
    // From 0.5, three ticks of 0.5 reach the end at 2 and the fourth would go to 2.5. The position
    // must hold at 2 and playback must have stopped.
    for (int i = 0; i < 4; ++i) world->Tick(0.25f);
    EXPECT_FLOAT_EQ(player->GetPlaybackPosition(), 2.f);
    EXPECT_FALSE(player->IsPlaying());
    player->Play();
    EXPECT_FLOAT_EQ(player->GetPlaybackPosition(), 0.f) << "a finished forward playback plays again from the start";
    player->SetPlaybackPosition(0.75f);
    world->Tick(0.25f);
    // 0.75 + 0.25 * 2 = 1.25.
    EXPECT_FLOAT_EQ(player->GetPlaybackPosition(), 1.25f) << "a jump while playing carries on from there at the rate";
    player->Stop();
    // With the player stopped, a position can still be set, and it takes effect without a tick.
    player->SetPlaybackPosition(0.f);
    EXPECT_FLOAT_EQ(player->GetPlaybackPosition(), 0.f);
    player->Play();
    EXPECT_TRUE(player->IsPlaying());
    player->SetPlaybackPosition(5.f);
    // 5 is beyond the length of 2, so it is clamped to the end.
    EXPECT_FLOAT_EQ(player->GetPlaybackPosition(), 2.f) << "positions stay inside the sequence";
}

TEST_F(WorldTest, CharacterWalksFromMovementInputAndTurnsWithControllerInput) {
    // A floor under the default capsule (half height 88), which walks 1 above what it stands on.
    auto* floor = world->PlaceActor<QuietActor>("Floor", Transform{{0.f, 0.f, -139.f}, {}, {1.f, 1.f, 1.f}});
    auto* box = static_cast<BoxComponent*>(floor->CreateComponentOfClass(BoxComponent::StaticClass(), "Body"));
    box->SetupAttachment(floor->GetRootComponent());
    // The floor's centre is at z = -139 and its half height is 50, so its top is at -89. That is
    // 88 + 1 below the origin, so a character spawned there already stands at its walking height
    // and z stays 0.
    box->SetBoxExtent({1000.f, 1000.f, 50.f}, false);
    box->SetCollisionProfileName("BlockAll");
    auto* character = world->SpawnActor<Character>("Player");
    PlayerController* pc = world->PossessPlayer();
    character->GetCharacterMovement()->MaxWalkSpeed = 250.f;
    character->AddMovementInput({1.f, 0.f, 0.f}, 2.f, false);  // clamped to unit input
    world->Tick(0.5f);
    // The input of 2 counts as 1, so the character moves 250 * 0.5 = 125. Full speed is reached
    // within the first frame.
    EXPECT_TRUE(character->K2_GetActorLocation().Equals({125.f, 0.f, 0.f}, 1e-3f));
    EXPECT_TRUE(character->GetVelocity().Equals({250.f, 0.f, 0.f}, 1e-3f));
    world->Tick(0.5f);
    EXPECT_TRUE(character->GetVelocity().IsNearlyZero()) << "input is consumed each frame";

    character->AddControllerYawInput(4.f);
    character->AddControllerPitchInput(20.f);
    world->Tick(0.1f);
    // 4 * 2.5 = 10.
    EXPECT_FLOAT_EQ(pc->GetControlRotation().Yaw, 10.f) << "yaw scale 2.5";
    // 20 * -2.5 = -50. Normalizing brings the angle into the range from -180 to 180, so the check
    // holds even if the pitch is stored as 310.
    EXPECT_FLOAT_EQ(Rotator::NormalizeAxis(pc->GetControlRotation().Pitch), -50.f) << "pitch scale -2.5";
    character->AddControllerPitchInput(20.f);
    world->Tick(0.1f);
    // Another -50 would give -100, so the pitch stops at the limit of -89.9.
    EXPECT_NEAR(Rotator::NormalizeAxis(pc->GetControlRotation().Pitch), -89.9f, 1e-3f) << "the view pitch limit";
    EXPECT_FLOAT_EQ(character->K2_GetActorRotation().Yaw, 10.f) << "the pawn follows the control yaw";
}

TEST_F(WorldTest, TeardownFreesTheWorldAndEverythingItOwns) {
    // Builds a world with a recorder, a character, a sequence actor, a player and an object that
    // is not an actor, then runs one frame. Using the same steps for the warm-up and the measured
    // world keeps first-use objects out of the count. The caller has to destroy the returned
    // world.
    auto play = [](const char* name) {
        World* w = World::CreateWorld(name);
        w->SpawnActor<RecorderActor>("R");
        w->SpawnActor<Character>("C");
        w->SpawnActor<LevelSequenceActor>("S");
        w->PossessPlayer();
        w->BeginPlay();
        NewObject<PanelObject>(w, "Panel");
        w->Tick(0.1f);
        return w;
    };
    // Warm up: class default objects, enums and structs are made on first use and live for the run.
    World::DestroyWorld(play("Warm"));
    Events().clear();
    // The fixture's own world is alive here and stays so, which is why the count is compared with
    // this baseline and not with zero.
    const int before = LiveObjectCount();
    World* other = play("Other");
    ObjectRef<Actor> handle = other->GetAllActorsOfClass(RecorderActor::StaticClass()).front();
    // Shows that the second world did add objects, so the equal counts after its destruction mean
    // something.
    EXPECT_GT(LiveObjectCount(), before);
    World::DestroyWorld(other);
    EXPECT_EQ(LiveObjectCount(), before);
    EXPECT_FALSE(IsValid(handle));
    EXPECT_EQ(EventsWith("R:end 1").size(), 1u) << "actors end play on level transition";
}

TEST_F(WorldTest, PrintStringAddsAScreenLinePerCallForItsDuration) {
    auto* actor = Spawn("Printer");
    PrintString(actor, "Hello");
    PrintString(actor, "Hello");
    // Equal texts are not merged: each call adds its own line.
    ASSERT_EQ(world->GetScreenMessages().size(), 2u);
    EXPECT_EQ(world->GetScreenMessages()[0].text, "Hello");
    EXPECT_FLOAT_EQ(world->GetScreenMessages()[0].color.G, 0.66f);
    // Four ticks of 0.5 s add up to exactly the 2 s a message lasts by default.
    for (int i = 0; i < 4; ++i) world->Tick(0.5f);
    EXPECT_TRUE(world->GetScreenMessages().empty()) << "gone after 2 s";
    // A null object has an empty display name, so callers may pass one.
    EXPECT_EQ(GetDisplayName(nullptr), "");
}

// The engine library's travel, quit and console go to the engine of the context's own world,
// found through its game instance; a world outside an engine has none to go to.
TEST_F(WorldTest, TravelQuitAndConsoleReachTheEngineOfTheContextsWorld) {
    RecorderActor* actor = Spawn("Caller");
    // These three calls run while the world has no engine behind it. They must return quietly, and
    // the exact list checked at the end shows that they are not saved up and replayed after
    // attaching.
    OpenLevel(actor, "Elsewhere");
    QuitGame(actor);
    ExecuteConsoleCommand(actor, "stat fps");
    TestEngineServices services;
    EXPECT_TRUE(services.requests.empty()) << "not attached yet: nothing reaches it";

    services.Attach(world);
    OpenLevel(actor, "Elsewhere");
    QuitGame(actor);
    // The context is a component this time, so the world has to be found from a component as well
    // as from an actor.
    ExecuteConsoleCommand(actor->GetRootComponent(), "stat fps");
    EXPECT_EQ(services.requests, (std::vector<std::string>{"open Elsewhere", "quit", "console stat fps"}));
    // Compares addresses: attaching makes the world use the audio device of these services, not a
    // copy.
    EXPECT_EQ(world->GetAudioDevice(), &services.audio);
}

}  // namespace
}  // namespace veska::test
