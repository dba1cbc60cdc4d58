// Character movement in a small course of blocking shapes: falling and landing, walls, sliding,
// steps, ledges, round obstacles, and the same result on every run.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/world/Assets.h"
#include "engine/world/MeshComponent.h"
#include "engine/world/MovementComponent.h"
#include "engine/world/ShapeComponent.h"
#include "tests/engine/world/WorldFixtures.h"

namespace veska::test {
namespace {

// At the walk speed of 250 cm/s one frame covers about 4.2 cm, and two seconds are 120 frames and
// 500 cm.
constexpr float kStep = 1.f / 60.f;
constexpr float kRadius = 55.f;
constexpr float kHalfHeight = 96.f;
// Where a walking capsule's centre rests above a floor at height 0 (it keeps a small gap).
constexpr float kStandZ = kHalfHeight + 1.f;

// Builds the course from blocking boxes and drives one character through it. Player must run
// before `movement` is read, because it points that field at the new character's component. After
// a change of world or a second spawn, the old pointer must not be used until Player has run
// again.
class CharacterMovementTest : public WorldTest {
protected:
    // A blocking box given by its centre and half size.
    BoxComponent* Box(const char* name, Vector center, Vector half, const char* profile = "BlockAll", Rotator rotation = {}) {
        auto* owner = world->PlaceActor<QuietActor>(name, Transform{center, rotation, {1.f, 1.f, 1.f}});
        auto* box = static_cast<BoxComponent*>(owner->CreateComponentOfClass(BoxComponent::StaticClass(), "Body"));
        box->SetupAttachment(owner->GetRootComponent());
        box->SetBoxExtent(half, false);
        box->SetCollisionProfileName(profile);
        return box;
    }
    // The floor: its top at height `top`, reaching from -x0 to x1 along X.
    void Floor(const char* name, float top, float x0 = -2000.f, float x1 = 2000.f) {
        // The slab is 100 thick with its centre 50 below the top. For top -30, x0 200 and x1 400
        // the centre is {300, 0, -80} and the half size {100, 2000, 50}.
        Box(name, {(x0 + x1) * 0.5f, 0.f, top - 50.f}, {(x1 - x0) * 0.5f, 2000.f, 50.f});
    }
    Character* Player(Vector at) {
        Transform t;
        t.Location = at;
        auto* c = world->SpawnActor<Character>("Player", t);
        c->GetCapsuleComponent()->SetCapsuleSize(kRadius, kHalfHeight, false);
        movement = c->GetCharacterMovement();
        movement->MaxWalkSpeed = 250.f;
        return c;
    }
    // Holds the movement input for `seconds` of fixed steps.
    void Walk(Character* c, Vector input, float seconds) {
        // Rounding to the nearest frame keeps float error from dropping one: 0.5 s gives 30
        // frames, and a duration of kStep gives exactly one, so a test can look at the state after
        // each single frame.
        const int frames = static_cast<int>(std::lround(seconds / kStep));
        for (int i = 0; i < frames; ++i) {
            c->AddMovementInput(input, 1.f, false);
            world->Tick(kStep);
        }
    }
    CharacterMovementComponent* movement = nullptr;
};

TEST_F(CharacterMovementTest, FallsUnderGravityAndLandsStandingOnTheFloor) {
    Floor("Floor", 0.f);
    Character* c = Player({0.f, 0.f, kStandZ + 200.f});
    world->Tick(kStep);
    EXPECT_TRUE(movement->IsFalling()) << "nothing below within a step";
    int landedFrame = 0;
    // Frame 1 was ticked above, so the count goes on from 2. If the character never lands,
    // landedFrame stays 0 and the time check below fails.
    for (int frame = 2; frame < 120 && !landedFrame; ++frame) {
        world->Tick(kStep);
        if (!movement->IsFalling()) landedFrame = frame;
    }
    // 200 cm under 980 cm/s^2 take 0.64 s.
    EXPECT_NEAR(landedFrame * kStep, std::sqrt(2.f * 200.f / 980.f), 3 * kStep);
    EXPECT_NEAR(c->K2_GetActorLocation().Z, kStandZ, 0.05f);
    EXPECT_EQ(movement->Velocity.Z, 0.f);
    Walk(c, {0.f, 0.f, 0.f}, 0.5f);
    EXPECT_NEAR(c->K2_GetActorLocation().Z, kStandZ, 0.05f) << "stays put on the floor";
    EXPECT_TRUE(movement->IsMovingOnGround());

    c->SetActorLocation({5000.f, 5000.f, 0.f});  // beyond the floor: a long fall
    // Reaching 4000 cm/s at 980 cm/s^2 takes about 4.1 s, so six seconds are enough to arrive at
    // the limit.
    Walk(c, {}, 6.f);
    EXPECT_TRUE(movement->IsFalling());
    EXPECT_FLOAT_EQ(movement->Velocity.Z, -4000.f) << "at the terminal speed";
}

TEST_F(CharacterMovementTest, AWallStopsTheWalkAndTheVelocityDropsToZero) {
    Floor("Floor", 0.f);
    Box("Wall", {300.f, 0.f, 100.f}, {10.f, 500.f, 200.f});  // face at x = 290
    Character* c = Player({0.f, 0.f, kStandZ});
    // Half a second covers 125 cm, short of the 235 where the capsule's side meets the wall, so
    // the speed is read while the way is still free.
    Walk(c, {1.f, 0.f, 0.f}, 0.5f);
    EXPECT_NEAR(movement->Velocity.X, 250.f, 0.01f) << "MaxWalkSpeed at once, while free";
    Walk(c, {1.f, 0.f, 0.f}, 2.f);
    EXPECT_NEAR(c->K2_GetActorLocation().X, 290.f - kRadius, 0.5f);
    EXPECT_NEAR(movement->Velocity.Size(), 0.f, 1.f) << "pressing into the wall moves nothing";
    EXPECT_NEAR(c->K2_GetActorLocation().Z, kStandZ, 0.05f) << "the wall lifts nothing";
}

TEST_F(CharacterMovementTest, AStaticMeshBlocksTheWalkButASkeletalMeshWithTheSameBoundsDoesNot) {
    // A skeletal mesh collides through a physics asset's bodies, which the stand-ins lack.
    Floor("Floor", 0.f);
    // The crate goes first, then the head at the same spot. An unblocked walk makes 500 cm, well
    // past 400, while the crate's face at x = 250 holds the centre at 195.
    for (const bool skeletal : {false, true}) {
        auto* owner = world->PlaceActor<QuietActor>(skeletal ? "Head" : "Crate", Transform{{300.f, 0.f, 100.f}, {}, {1.f, 1.f, 1.f}});
        if (skeletal) {
            auto* mesh = static_cast<SkeletalMeshComponent*>(owner->CreateComponentOfClass(SkeletalMeshComponent::StaticClass(), "Mesh"));
            mesh->SetupAttachment(owner->GetRootComponent());
            mesh->SetSkeletalMesh(NewObject<SkeletalMesh>(world, "HeadMesh"), false);
        } else {
            auto* mesh = static_cast<StaticMeshComponent*>(owner->CreateComponentOfClass(StaticMeshComponent::StaticClass(), "Mesh"));
            mesh->SetupAttachment(owner->GetRootComponent());
            mesh->SetStaticMesh(NewObject<StaticMesh>(world, "CrateMesh"));
        }
        Character* c = Player({0.f, 0.f, kStandZ});
        Walk(c, {1.f, 0.f, 0.f}, 2.f);
        if (skeletal)
            EXPECT_GT(c->K2_GetActorLocation().X, 400.f) << "walked through the head";
        else
            EXPECT_NEAR(c->K2_GetActorLocation().X, 250.f - kRadius, 0.5f) << "the crate's 50 cm bounds stop the walk";
        // World and floor stay for the next pass, so the obstacle and the player must go: a crate
        // left at x = 300 would stop the second walk too.
        c->Destroy();
        owner->Destroy();
        world->Tick(kStep);
    }
}

TEST_F(CharacterMovementTest, WalkingAtAWallSlidesAlongItWithTheSpeedAlongTheWall) {
    Floor("Floor", 0.f);
    Box("Wall", {100.f, 0.f, 100.f}, {10.f, 2000.f, 200.f});  // face at x = 90
    // Starts 1 cm short of contact, so nearly the whole second is spent sliding. The expected Y is
    // 250 * 0.707 = 176.8: the motion into the wall is lost, and the rest is not scaled back up to
    // 250.
    Character* c = Player({90.f - kRadius - 1.f, 0.f, kStandZ});
    const Vector diagonal = Vector(1.f, 1.f, 0.f).GetSafeNormal();
    Walk(c, diagonal, 1.f);
    const Vector at = c->K2_GetActorLocation();
    EXPECT_LT(at.X, 90.f - kRadius + 0.5f);
    EXPECT_NEAR(at.Y, 250.f * diagonal.Y, 5.f) << "the part of the input along the wall remains";
    EXPECT_NEAR(movement->Velocity.Y, 250.f * diagonal.Y, 1.f);
}

TEST_F(CharacterMovementTest, ClimbsAStepUpToMaxStepHeightButNotAHigherOne) {
    struct Case {
        float height;
        bool climbs;
    };
    // The cases 44 and 46 close in on the limit from both sides, so a limit below 44, or of 46 and
    // more, fails one of them.
    for (const Case& k : {Case{20.f, true}, Case{44.f, true}, Case{46.f, false}, Case{50.f, false}, Case{60.f, false}}) {
        SCOPED_TRACE(k.height);
        // A new world for each height, since steps left from earlier cases would overlap the new
        // one.
        World::DestroyWorld(world);
        world = World::CreateWorld("Steps");
        world->BeginPlay();
        Floor("Floor", 0.f);
        Box("Step", {600.f, 0.f, k.height * 0.5f}, {300.f, 2000.f, k.height * 0.5f});  // its edge at x = 300
        Character* c = Player({0.f, 0.f, kStandZ});
        Walk(c, {1.f, 0.f, 0.f}, 3.f);
        const Vector at = c->K2_GetActorLocation();
        if (k.climbs) {
            EXPECT_NEAR(at.Z, kStandZ + k.height, 0.05f);
            // Three seconds on flat ground make 750 cm, and the step reaches from x = 300 to 900,
            // so the character is still on top of it.
            EXPECT_NEAR(at.X, 750.f, 5.f) << "the climb costs almost no time";
        } else {
            EXPECT_NEAR(at.Z, kStandZ, 0.05f);
            // Held where its rounded bottom meets the step's edge, or its side the step's face.
            const float belowMiddle = std::max(kStandZ - kHalfHeight + kRadius - k.height, 0.f);
            // The bottom sphere's centre stands 97 - 96 + 55 = 56 above the floor. The edge of a
            // 46 step is 10 below that, so it touches at a horizontal distance of sqrt(55^2 -
            // 10^2) = 54.1 and the stop is at 245.9. A 60 step reaches above the centre,
            // belowMiddle is clamped to 0, and the stop is a full radius away at 245.
            EXPECT_NEAR(at.X, 300.f - std::sqrt(kRadius * kRadius - belowMiddle * belowMiddle), 0.5f);
        }
        EXPECT_FALSE(movement->IsFalling());
    }
}

TEST_F(CharacterMovementTest, StepsDownSmallDropsButFallsOffALedgeAndLandsBelow) {
    Floor("Upper", 0.f, -2000.f, 200.f);   // a drop of 30 at x = 200 ...
    Floor("Middle", -30.f, 200.f, 400.f);  // ... and a ledge of 300 at x = 400
    Floor("Lower", -330.f, 400.f, 3000.f);
    Character* c = Player({0.f, 0.f, kStandZ});
    Walk(c, {1.f, 0.f, 0.f}, 1.2f);
    EXPECT_NEAR(c->K2_GetActorLocation().Z, kStandZ - 30.f, 0.05f) << "walked down without falling";
    EXPECT_FALSE(movement->IsFalling());
    bool fell = false;
    for (int i = 0; i < 180; ++i) {
        // One frame per call makes the airborne frames visible. The final height alone would also
        // be right if the character were snapped down the 300 without falling.
        Walk(c, {1.f, 0.f, 0.f}, kStep);
        fell = fell || movement->IsFalling();
        if (movement->IsFalling()) {
            EXPECT_GT(movement->Velocity.X, 0.f) << "keeps its speed in the air";
        }
    }
    EXPECT_TRUE(fell);
    EXPECT_FALSE(movement->IsFalling());
    EXPECT_NEAR(c->K2_GetActorLocation().Z, kStandZ - 330.f, 0.05f);
}

// Pressing into something it cannot stand on, low enough to touch the rounded bottom: the capsule
// stays on its floor, neither lifted nor falling for a single frame.
TEST_F(CharacterMovementTest, WalkingIntoABallOrASteepSlopeStaysOnTheFloor) {
    struct Case {
        const char* what;
        bool ball;
        float stopX;
    };
    // The capsule's bottom sphere has its centre at height 56 and the ball at 50, so they touch 55
    // + 50 = 105 apart with 6 of it vertical: 104.8 along X, a stop at 95.2. On the slope, a
    // sphere of radius 55 at height 56 touches a 50 degree face starting at x = 335 when its
    // centre is near 310.
    for (const Case& k : {Case{"a ball lying on the floor", true, 200.f - std::sqrt(105.f * 105.f - 6.f * 6.f)},
                          Case{"a slope of 50 degrees", false, 309.8f}}) {
        SCOPED_TRACE(k.what);
        World::DestroyWorld(world);
        world = World::CreateWorld("Obstacle");
        world->BeginPlay();
        Floor("Floor", 0.f);
        if (k.ball) {
            auto* ball = world->PlaceActor<QuietActor>("Ball", Transform{{200.f, 0.f, 50.f}, {}, {1.f, 1.f, 1.f}});
            auto* sphere = static_cast<SphereComponent*>(ball->CreateComponentOfClass(SphereComponent::StaticClass(), "Body"));
            sphere->SetupAttachment(ball->GetRootComponent());
            sphere->SetSphereRadius(50.f, false);
            sphere->SetCollisionProfileName("BlockAll");
        } else {
            Box("Slope", {400.f, 0.f, 0.f}, {300.f, 200.f, 50.f}, "BlockAll", {50.f, 0.f, 0.f});  // meets the floor at x = 335
        }
        Character* c = Player({0.f, 0.f, kStandZ});
        int framesInTheAir = 0;
        for (int i = 0; i < 120; ++i) {
            Walk(c, {1.f, 0.f, 0.f}, kStep);
            // Summed frame by frame, since a hop of a single frame would no longer show in the
            // final position.
            framesInTheAir += movement->IsFalling();
        }
        EXPECT_EQ(framesInTheAir, 0);
        EXPECT_NEAR(c->K2_GetActorLocation().X, k.stopX, 0.5f);
        EXPECT_NEAR(c->K2_GetActorLocation().Z, kStandZ, 0.05f);
    }
}

TEST_F(CharacterMovementTest, SpheresAndCapsulesBlockAtTheSumOfTheRadiiAndTriggersDoNot) {
    Floor("Floor", 0.f);
    auto* post = world->PlaceActor<QuietActor>("Post", Transform{{300.f, 0.f, 100.f}, {}, {1.f, 1.f, 1.f}});
    auto* capsule = static_cast<CapsuleComponent*>(post->CreateComponentOfClass(CapsuleComponent::StaticClass(), "Body"));
    capsule->SetupAttachment(post->GetRootComponent());
    capsule->SetCapsuleSize(30.f, 100.f, false);
    capsule->SetCollisionProfileName("BlockAll");
    // The ball's centre is level with the standing capsule's, so the nearest points lie on a
    // horizontal line and the stop is at 300 - 40 - 55 = 205.
    auto* ball = world->PlaceActor<QuietActor>("Ball", Transform{{0.f, 300.f, kStandZ}, {}, {1.f, 1.f, 1.f}});
    auto* sphere = static_cast<SphereComponent*>(ball->CreateComponentOfClass(SphereComponent::StaticClass(), "Body"));
    sphere->SetupAttachment(ball->GetRootComponent());
    sphere->SetSphereRadius(40.f, false);
    sphere->SetCollisionProfileName("BlockAll");
    Box("Trigger", {0.f, -300.f, 100.f}, {50.f, 50.f, 100.f}, "OverlapAllDynamic");

    Character* c = Player({0.f, 0.f, kStandZ});
    Walk(c, {1.f, 0.f, 0.f}, 2.f);
    EXPECT_NEAR(c->K2_GetActorLocation().X, 300.f - 30.f - kRadius, 0.5f) << "the post";
    c->SetActorLocation({0.f, 0.f, kStandZ});
    Walk(c, {0.f, 1.f, 0.f}, 2.f);
    EXPECT_NEAR(c->K2_GetActorLocation().Y, 300.f - 40.f - kRadius, 0.5f) << "the ball";
    c->SetActorLocation({0.f, 0.f, kStandZ});
    // The trigger spans y = -250 to -350. Arriving at the full 500 cm shows that it cost no time
    // either.
    Walk(c, {0.f, -1.f, 0.f}, 2.f);
    EXPECT_NEAR(c->K2_GetActorLocation().Y, -500.f, 0.5f) << "through the trigger";
}

TEST_F(CharacterMovementTest, TheSameInputsGiveTheSameMovesBitForBit) {
    // Builds the same course in a new world and returns one position per frame. The path holds
    // copies of the positions, so the first one outlives the world that the second run destroys.
    const auto run = [&](const char* name) {
        World::DestroyWorld(world);
        world = World::CreateWorld(name);
        world->BeginPlay();
        Floor("Floor", 0.f, -2000.f, 500.f);
        Floor("Below", -100.f, 500.f, 2000.f);
        Box("Wall", {200.f, 150.f, 100.f}, {10.f, 100.f, 200.f});
        Character* c = Player({0.f, 0.f, kStandZ + 10.f});
        std::vector<Vector> path;
        for (int i = 0; i < 240; ++i) {
            c->AddMovementInput(Vector(std::cos(i * 0.05f), std::sin(i * 0.03f), 0.f), 1.f, false);
            world->Tick(kStep);
            path.push_back(c->K2_GetActorLocation());
        }
        return path;
    };
    const std::vector<Vector> first = run("First"), second = run("Second");
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        // Plain equality without a tolerance, as a difference in the last bit can grow over later
        // frames. ASSERT stops at the first frame that differs and prints its index.
        ASSERT_EQ(first[i].X, second[i].X) << i;
        ASSERT_EQ(first[i].Y, second[i].Y) << i;
        ASSERT_EQ(first[i].Z, second[i].Z) << i;
    }
}

// Tests the contact routine directly, without a world. With radius 55 and half height 96 the
// capsule's core is a vertical segment reaching 41 above and below its centre. The normal points
// from the shape towards the capsule, and the depth is how far to move along it to come free.
TEST(CapsuleContactTest, PushesOutAlongTheNearestWayForEachShape) {
    struct Case {
        const char* what;
        Vector center;
        CollisionShape shape;
        bool touches;
        Vector normal;
        float depth;
    };
    // With the core inside the box, the way up lifts the bottom from 60 - 96 = -36 to 100, which
    // is 136, against 155 to a side. The turned box points a corner at the capsule, 14.1 from the
    // box's centre, so the depth is 55 - 45.9 = 9.1. The sphere's height of 20 is within the
    // core's 41, so only the 80 along X count: 55 + 30 - 80 = 5.
    const Case cases[] = {
        {"resting 1 into a floor box", {0.f, 0.f, 95.f}, CollisionShape::Box({0.f, 0.f, -50.f}, {}, {100.f, 100.f, 50.f}), true, {0.f, 0.f, 1.f}, 1.f},
        {"above the floor", {0.f, 0.f, 97.f}, CollisionShape::Box({0.f, 0.f, -50.f}, {}, {100.f, 100.f, 50.f}), false, {}, 0.f},
        {"side into a wall", {-50.f, 0.f, 0.f}, CollisionShape::Box({10.f, 0.f, 0.f}, {}, {10.f, 100.f, 100.f}), true, {-1.f, 0.f, 0.f}, 5.f},
        {"core inside a box leaves by the nearest face", {0.f, 0.f, 60.f}, CollisionShape::Box({0.f, 0.f, 0.f}, {}, {100.f, 100.f, 100.f}), true,
         {0.f, 0.f, 1.f}, 136.f},
        {"against a box turned 45 degrees", {0.f, -60.f, 0.f}, CollisionShape::Box({}, {0.f, 45.f, 0.f}, {10.f, 10.f, 100.f}), true,
         Vector(0.f, -1.f, 0.f), 55.f - (60.f - 10.f * std::sqrt(2.f))},
        {"sphere beside the core", {0.f, 0.f, 0.f}, CollisionShape::Sphere({80.f, 0.f, 20.f}, 30.f), true, {-1.f, 0.f, 0.f}, 5.f},
        {"capsule beside", {0.f, 0.f, 0.f}, CollisionShape::Capsule({0.f, 100.f, 0.f}, {}, 50.f, 100.f), true, {0.f, -1.f, 0.f}, 5.f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ShapeContact contact;
        ASSERT_EQ(UprightCapsuleContact(k.center, 55.f, 96.f, k.shape, contact), k.touches);
        // Without a touch there is no normal or depth to compare, so the values in that row are
        // placeholders.
        if (!k.touches) continue;
        EXPECT_TRUE(contact.normal.Equals(k.normal, 1e-3f)) << contact.normal.X << " " << contact.normal.Y << " " << contact.normal.Z;
        EXPECT_NEAR(contact.depth, k.depth, 1e-2f);
    }
}

}  // namespace
}  // namespace veska::test
