// The projectile: its set-up, its flight and bounce, its life span, and the impulse on a simulating
// component that ends it.
#include <gtest/gtest.h>

#include "engine/world/Assets.h"
#include "engine/world/WorldFixtures.h"
#include "game/player/FirstPersonProjectile.h"
#include "tests/game/player/LevelObjectFixture.h"

namespace veska::test {
namespace {

// Fires a ball from the world origin along +X at blocks and a pawn placed in its path, then reads
// where it went, how fast it moves and which impulses the obstacles recorded. Fire spawns the ball
// and keeps it in the fixture, while Block builds the walls and crates. Nothing moves until Run
// ticks the world in 0.1 s frames, so obstacles may be placed before or after the ball. At about
// 3000 units/s one frame covers some 300 units, and the distances and run times in the tests
// follow from that.
class FirstPersonProjectileTest : public LevelObjectTest {
protected:
    // The raw pointer is not cleared when the ball is destroyed. A test that checks for the ball's
    // end takes an ObjectRef before Run and asks that instead.
    game::FirstPersonProjectile* Fire() { return ball = Spawn<game::FirstPersonProjectile>("Ball"); }
    // A block of 100 x 400 x 800 units centred at (x, y), with the given profile.
    BoxComponent* Block(const char* name, float x, Name profile, bool simulate, float y = 0.f) {
        auto* actor = Spawn<QuietActor>(name, {x, y, 0.f});
        // The cast is unchecked, so the class passed here and the type cast to must stay the same.
        auto* box = static_cast<BoxComponent*>(actor->CreateComponentOfClass(BoxComponent::StaticClass(), "Body"));
        box->SetupAttachment(actor->GetRootComponent());
        // These are half sizes: a block at x = 500 has its near face at 450. Reaching 400 units up
        // and down, it still meets a ball that has sunk under gravity.
        box->SetBoxExtent({50.f, 200.f, 400.f}, false);
        box->SetCollisionProfileName(profile);
        box->SetSimulatePhysics(simulate);
        return box;
    }
    game::FirstPersonProjectile* ball = nullptr;
};

TEST_F(FirstPersonProjectileTest, IsASmallBouncingBallThatPawnsNeverBlock) {
    Fire();
    SphereComponent* collision = ball->CollisionComponent.Get();
    EXPECT_EQ(ball->GetRootComponent(), collision);
    EXPECT_FLOAT_EQ(collision->SphereRadius, 20.f);
    EXPECT_EQ(collision->GetCollisionProfileName(), Name("Custom"));
    EXPECT_EQ(collision->ObjectType, ECollisionChannel::GameTraceChannel1);
    EXPECT_EQ(collision->GetCollisionEnabled(), ECollisionEnabled::QueryAndPhysics);
    EXPECT_EQ(collision->GetCollisionResponseToChannel(ECollisionChannel::Pawn), ECollisionResponse::Ignore);
    EXPECT_EQ(collision->GetCollisionResponseToChannel(ECollisionChannel::WorldStatic), ECollisionResponse::Block);
    EXPECT_TRUE(collision->bOverrideWalkableSlopeOnInstance);
    EXPECT_EQ(collision->WalkableSlopeBehavior, EWalkableSlopeBehavior::WalkableSlope_Unwalkable);
    StaticMeshComponent* sphere = ball->Sphere.Get();
    EXPECT_EQ(sphere->GetAttachParent(), collision);
    ASSERT_TRUE(sphere->GetStaticMesh());
    EXPECT_EQ(sphere->GetStaticMesh()->GetName(), "FirstPersonProjectileMesh");
    EXPECT_EQ(sphere->RelativeLocation, Vector(0.f, 0.f, 0.893873f));
    EXPECT_EQ(sphere->RelativeScale3D, Vector(0.1f, 0.1f, 0.1f));
    // With the mesh out of collision, contacts come from the 20-unit sphere and do not depend on
    // the mesh's shape or scale.
    EXPECT_EQ(sphere->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
    EXPECT_FALSE(sphere->bAutoWeld);
    ProjectileMovementComponent* movement = ball->Projectile.Get();
    EXPECT_TRUE(movement->bShouldBounce);
    EXPECT_FLOAT_EQ(movement->Bounciness, 0.6f);
    EXPECT_FLOAT_EQ(movement->ProjectileGravityScale, 1.f);
    EXPECT_EQ(movement->UpdatedComponent.Get(), collision) << "the engine moves the root";
    EXPECT_FLOAT_EQ(ball->InitialLifeSpan, 3.f);

    // A pawn in the path: no hit, the ball flies through.
    auto* pawn = Spawn<Character>("Guard", {300.f, 0.f, 0.f});
    // Two frames carry the ball roughly 600 units, well past the guard at 300. A blocked ball
    // would still be short of 500.
    Run(0.2f);
    EXPECT_GT(ball->K2_GetActorLocation().X, 500.f);
    EXPECT_TRUE(pawn->GetCapsuleComponent()->ReceivedImpulses.empty());
}

TEST_F(FirstPersonProjectileTest, BouncesOffAStaticWallAndExpiresAfterThreeSeconds) {
    BoxComponent* wall = Block("Wall", 500.f, "BlockAll", false);
    Fire();
    ObjectRef<Actor> handle = ball;
    Run(0.2f);
    EXPECT_LT(ball->Projectile->Velocity.X, 0.f) << "bounced back";
    EXPECT_TRUE(wall->ReceivedImpulses.empty()) << "a static wall is not pushed";
    // This makes 29 frames, about 2.9 s, and the next run makes 31. Checking on either side of 3 s
    // keeps rounding in the summed frame times from deciding the result.
    Run(2.7f);
    EXPECT_TRUE(IsValid(handle)) << "the wall does not end the ball";
    Run(0.2f);
    EXPECT_FALSE(IsValid(handle)) << "gone after its 3 s life span";
}

TEST_F(FirstPersonProjectileTest, PushesASimulatingBodyWithItsVelocityAndIsGone) {
    BoxComponent* crate = Block("Crate", 500.f, "BlockAll", true);
    Fire();
    ObjectRef<Actor> handle = ball;
    // The first frame ends near x = 300, so the hit falls in the second, where the ball's centre
    // stops at about 429.9.
    Run(0.2f);
    ASSERT_EQ(crate->ReceivedImpulses.size(), 1u);
    const ReceivedImpulse& push = crate->ReceivedImpulses[0];
    EXPECT_NEAR(push.impulse.Size(), 300000.f, 1.f) << "3000 units/s times 100";
    // Along the ball's flight in the hit frame: 0.2 s of gravity, held to 3000 units/s.
    EXPECT_TRUE(push.impulse.GetSafeNormal().Equals(Vector(3000.f, 0.f, -196.f).GetSafeNormal(), 1e-4f)) << "along the ball's flight";
    EXPECT_NEAR(push.location.X, 450.f - 20.f - 0.1f, 0.5f) << "at the ball's own location, its sphere touching the crate's face";
    EXPECT_TRUE(crate->GetPhysicsLinearVelocity(Name()).X > 0.f);
    EXPECT_FALSE(IsValid(handle)) << "the ball destroys itself";
}

// The crate spans y = 10 to 410, so a trace along the centre line at y = 0 would miss it. The
// sphere meets the edge about 17.3 units early (the root of 20² - 10²), near x = 432.7.
TEST_F(FirstPersonProjectileTest, CollidesAsItsSphereNotItsCentre) {
    // The crate's side lies 10 units beside the ball's centre line, within its radius of 20.
    BoxComponent* crate = Block("Crate", 500.f, "BlockAll", true, 210.f);
    Fire();
    Run(0.2f);
    ASSERT_EQ(crate->ReceivedImpulses.size(), 1u) << "the ball's side catches the crate's edge";
    EXPECT_LT(crate->ReceivedImpulses[0].location.X, 450.f) << "touching before its centre reaches the face";
}

// The wall's face is at x = -10, so the sphere starts 10 units deep in it. A sweep that counted
// this first overlap as a blocking hit would pin the ball at its start.
TEST_F(FirstPersonProjectileTest, FliesFreelyOutOfATouchItStartsIn) {
    Block("Wall", -60.f, "BlockAll", false);  // its face 10 units behind the ball's centre
    Fire();
    Run(0.2f);
    EXPECT_GT(ball->K2_GetActorLocation().X, 500.f) << "not held by the wall it leaves";
}

TEST_F(FirstPersonProjectileTest, ASlowedBallPushesLess) {
    Block("Wall", 500.f, "BlockAll", false);
    BoxComponent* crate = Block("Crate", -400.f, "BlockAll", true);
    Fire();
    // The ball needs about 0.14 s to reach the wall and 0.42 s for the 760 units back to the
    // crate's face at -350, so 0.8 s leaves room for both.
    Run(0.8f);
    ASSERT_EQ(crate->ReceivedImpulses.size(), 1u) << "after one bounce off the wall";
    // Bounciness 0.6 head-on leaves 1800 units/s along x, with what gravity added since.
    EXPECT_NEAR(crate->ReceivedImpulses[0].impulse.X, -180000.f, 1000.f);
    EXPECT_LT(crate->ReceivedImpulses[0].impulse.Size(), 200000.f);
}

}  // namespace
}  // namespace veska::test
