/*
 * Checks what components do inside a ticking world: shape defaults, the order of loading steps,
 * animation updates, projectile flight, impulses, and material parameters looked up through parent
 * instances. Most tests create a component through its class object, set its fields, tick the
 * world by hand and compare the resulting state. Where the order or number of calls matters,
 * recorder objects log events as text, and the test compares the logged strings. The loading and
 * projectile tests first swap the fixture's world for a new one, so that actors can be placed and
 * set up before construction scripts run and play begins.
 */
#include <gtest/gtest.h>

#include "engine/core/EventLog.h"
#include "engine/object/Property.h"
#include "engine/render/Texture2D.h"
#include "engine/world/Materials.h"
#include "engine/world/MeshComponent.h"
#include "engine/world/MovementComponent.h"
#include "engine/world/ShapeComponent.h"
#include "engine/world/WorldFixtures.h"

namespace veska::test {
namespace {

using Strings = std::vector<std::string>;

TEST_F(WorldTest, ShapesAreHiddenTriggersOfExtent32AndHiddenActorsStillTick) {
    auto* actor = Spawn("Trigger");
    auto* box = static_cast<BoxComponent*>(actor->CreateComponentOfClass(BoxComponent::StaticClass(), "Box"));
    auto* sphere = static_cast<SphereComponent*>(actor->CreateComponentOfClass(SphereComponent::StaticClass(), "Sphere"));
    EXPECT_EQ(box->GetUnscaledBoxExtent(), Vector(32.f, 32.f, 32.f));
    for (PrimitiveComponent* shape : {static_cast<PrimitiveComponent*>(box), static_cast<PrimitiveComponent*>(sphere)}) {
        EXPECT_EQ(shape->GetCollisionProfileName(), Name("OverlapAllDynamic")) << shape->GetName();
        EXPECT_TRUE(shape->bHiddenInGame) << shape->GetName();
    }
    // Hiding comes before the tick, so the one recorded tick event must come from an actor that is
    // already hidden.
    actor->SetActorHiddenInGame(true);
    world->Tick(0.1f);
    EXPECT_EQ(EventsWith("Trigger:tick").size(), 1u) << "hidden is about drawing only";
}

TEST_F(WorldTest, CreationMethodIsReflectedAndTheClassResetsItBeforeItsConstructionScript) {
    World::DestroyWorld(world);
    world = World::CreateWorld("Loading");
    auto* actor = world->PlaceActor<RecorderActor>("Placed");
    auto* probe = actor->FindComponentByClass<ProbeComponent>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->CreationMethod, EComponentCreationMethod::Native) << "made by the constructor";
    // The value was Native a line above, so without this change the final check would pass even if
    // nothing reset it.
    probe->CreationMethod = EComponentCreationMethod::Instance;  // as loading may leave it
    world->RunConstructionScripts();
    // The second call must add no events: the list below holds one post load and one construct, in
    // that order.
    world->RunConstructionScripts();
    EXPECT_EQ(Events(), (Strings{"Placed:post load", "Placed:construct"})) << "once, ahead of the construction script";
    EXPECT_EQ(probe->CreationMethod, EComponentCreationMethod::Native);

    Property* prop = probe->FindProperty("CreationMethod");
    ASSERT_NE(prop, nullptr);
    const Enum* e = StaticEnumOf(EComponentCreationMethod{});
    const Strings expected{"EComponentCreationMethod::Native", "EComponentCreationMethod::SimpleConstructionScript",
                           "EComponentCreationMethod::UserConstructionScript", "EComponentCreationMethod::Instance"};
    // Reflected names carry the enum's type as a prefix, and the values 0 to 3 must keep the order
    // of this list.
    for (int64_t v = 0; v < 4; ++v) EXPECT_EQ(e->GetNameByValue(v).str(), expected[static_cast<size_t>(v)]);
    EXPECT_EQ(StaticEnumOf(EPhysicalSurface{})->GetNameByValue(1).str(), "EPhysicalSurface::SurfaceType1");
}

TEST_F(WorldTest, AnimInstanceUpdatesEachUnpausedFrameByNameWithItsPawnOwner) {
    auto* player = world->SpawnActor<Character>("Player");
    player->GetMesh()->SetAnimInstanceClass(StepAnimInstance::StaticClass());
    ASSERT_TRUE(player->GetMesh()->GetAnimInstance());
    EXPECT_EQ(player->GetMesh()->GetAnimInstance()->TryGetPawnOwner().Get(), player);

    auto* prop = Spawn("Prop");  // not a pawn
    auto* mesh = static_cast<SkeletalMeshComponent*>(prop->CreateComponentOfClass(SkeletalMeshComponent::StaticClass(), "Mesh"));
    mesh->SetAnimInstanceClass(StepAnimInstance::StaticClass());

    world->Tick(0.1f);
    world->SetGamePaused(true);
    world->Tick(0.1f);
    world->SetGamePaused(false);
    world->Tick(0.25f);
    // Three ticks give only two updates per instance, because the paused one in the middle logs
    // nothing. The prop's instance still runs without a pawn and logs "-" as its owner.
    EXPECT_EQ(EventsWith("anim"), (Strings{"anim 0.10 pawn Player", "anim 0.10 pawn -", "anim 0.25 pawn Player", "anim 0.25 pawn -"}));

    mesh->AnimationMode = EAnimationMode::AnimationSingleNode;
    // This mesh already has an instance from above, so setting the class in single node mode must
    // also drop the old one.
    mesh->SetAnimInstanceClass(StepAnimInstance::StaticClass());
    EXPECT_FALSE(mesh->GetAnimInstance()) << "only the blueprint mode makes an instance";
}

// A ball as the content would place one: sphere root, projectile movement, a life span.
class ProjectileTest : public WorldTest {
protected:
    // Call this before Load, and make further changes to `movement` or the ball's rotation in
    // between, so that they are in place when play begins. Velocity is given along the ball's own
    // X axis. A gravity scale of 0 keeps the flight level, which makes the bounce easy to reckon.
    RecorderActor* PlaceBall(float gravityScale) {
        auto* ball = world->PlaceActor<RecorderActor>("Ball");
        auto* sphere = static_cast<SphereComponent*>(ball->CreateComponentOfClass(SphereComponent::StaticClass(), "CollisionComponent"));
        sphere->SetSphereRadius(20.f, false);
        sphere->SetCollisionProfileName("BlockAllDynamic");
        ball->SetRootComponent(sphere);
        movement = static_cast<ProjectileMovementComponent*>(ball->CreateComponentOfClass(ProjectileMovementComponent::StaticClass(), "Projectile"));
        movement->InitialSpeed = 3000.f;
        movement->MaxSpeed = 3000.f;
        movement->bShouldBounce = true;
        movement->Velocity = {3000.f, 0.f, 0.f};
        movement->ProjectileGravityScale = gravityScale;
        ball->InitialLifeSpan = 3.f;
        return ball;
    }
    // The box keeps its default extent of 32, so the face towards the ball is at x - 32.
    void PlaceWall(float x) {
        Transform t;
        t.Location = {x, 0.f, 0.f};
        auto* wall = world->PlaceActor<QuietActor>("Wall", t);
        auto* box = static_cast<BoxComponent*>(wall->CreateComponentOfClass(BoxComponent::StaticClass(), "Body"));
        box->SetupAttachment(wall->GetRootComponent());
        box->SetCollisionProfileName("BlockAll");
    }
    // Construction scripts run before play begins; both need the actors to be placed already.
    void Load() {
        world->RunConstructionScripts();
        world->BeginPlay();
    }
    // Replaces the fixture's world with one in which play has not begun. The tests place their
    // actors in it and then call Load.
    void SetUp() override {
        WorldTest::SetUp();
        World::DestroyWorld(world);
        world = World::CreateWorld("Range");
    }
    ProjectileMovementComponent* movement = nullptr;
};

TEST_F(ProjectileTest, BallFliesAlongItsForwardAxisAndFallsUnderGravity) {
    RecorderActor* ball = PlaceBall(1.f);
    ball->SetActorRotation({0.f, 90.f, 0.f});
    // With the limit at 3000, gravity would push the speed to about 3001.6 on the first tick, and
    // scaling it back would disturb the exact values checked below.
    movement->MaxSpeed = 0.f;  // unlimited for now
    Load();
    EXPECT_TRUE(movement->Velocity.Equals({0.f, 3000.f, 0.f}, 1e-2f)) << "the initial velocity is in the actor's space";
    // Gravity takes the vertical speed from 0 to -98 in this tick. The mean of -49 over 0.1 s
    // gives -4.9, where the new speed alone would give -9.8.
    world->Tick(0.1f);
    const Vector at = ball->K2_GetActorLocation();
    EXPECT_NEAR(at.X, 0.f, 1e-2f);
    EXPECT_NEAR(at.Y, 300.f, 1e-2f);
    EXPECT_NEAR(at.Z, -4.9f, 1e-3f) << "moved by the mean of the old and new velocity";
    EXPECT_NEAR(movement->Velocity.Z, -98.f, 1e-3f);
    movement->MaxSpeed = 3000.f;
    // Another tick of gravity would raise the speed to about 3006, so the limit now has something
    // to cut.
    world->Tick(0.1f);
    EXPECT_NEAR(movement->Velocity.Size(), 3000.f, 1e-1f) << "held to MaxSpeed";
}

TEST_F(ProjectileTest, BallBouncesOffAWallWithTheHitEventAndItsLifeSpanEndsIt) {
    RecorderActor* ball = PlaceBall(0.f);
    PlaceWall(500.f);  // its face is at x = 468
    Load();
    // The ball is destroyed during this test, so its end is checked through the handle and not
    // through the raw pointer.
    ObjectRef<Actor> handle = ball;
    world->Tick(0.1f);
    EXPECT_TRUE(EventsWith("hit").empty());
    // After the first tick the ball is at x = 300. With radius 20 it touches the face at 468 when
    // its centre is at 448, which falls within this tick's 300 cm. The speed comes back as 3000 *
    // 0.6 = 1800.
    world->Tick(0.1f);
    EXPECT_EQ(EventsWith("hit"), (Strings{"Ball:hit CollisionComponent on Wall.Body moved 1 at 468.0 normal -1 blocking 1"}));
    EXPECT_TRUE(movement->Velocity.Equals({-1800.f, 0.f, 0.f}, 1e-2f)) << "bounciness 0.6 off the face, no friction head-on";
    EXPECT_LT(ball->K2_GetActorLocation().X, 468.f);

    // Two ticks have passed, so frame 29 ends at 2.9 s and the tick after the loop completes the 3
    // s.
    for (int frame = 3; frame <= 29; ++frame) world->Tick(0.1f);
    EXPECT_TRUE(IsValid(handle)) << "alive before 3 s";
    world->Tick(0.1f);
    EXPECT_FALSE(IsValid(handle)) << "InitialLifeSpan 3 s destroys the ball";
    EXPECT_EQ(EventsWith("Ball:end 0").size(), 1u);
}

TEST_F(WorldTest, ImpulsesChangeTheVelocityOfSimulatingBodiesOnlyAndAreAllRecorded) {
    auto* crate = Spawn("Crate", {10.f, 0.f, 0.f});
    auto* body = static_cast<BoxComponent*>(crate->CreateComponentOfClass(BoxComponent::StaticClass(), "Body"));
    body->SetupAttachment(crate->GetRootComponent());
    // The capture has to exist before the first impulse, as all four are expected in it.
    events::Capture log;
    body->AddImpulseAtLocation({300.f, 0.f, 0.f}, {1.f, 2.f, 3.f}, Name());
    EXPECT_EQ(body->GetPhysicsLinearVelocity(Name()), Vector()) << "a body that does not simulate keeps still";
    body->SetSimulatePhysics(true);
    body->MassInKg = 50.f;
    // Divided by a mass of 50, the impulse {300, 0, -100} becomes a change of {6, 0, -2}.
    body->AddImpulseAtLocation({300.f, 0.f, -100.f}, {1.f, 2.f, 3.f}, Name());
    EXPECT_TRUE(body->GetPhysicsLinearVelocity(Name()).Equals({6.f, 0.f, -2.f}, 1e-5f)) << "impulse / mass";
    body->AddImpulse({0.f, 5.f, 0.f}, Name(), true);
    EXPECT_TRUE(body->GetPhysicsLinearVelocity(Name()).Equals({6.f, 5.f, -2.f}, 1e-5f)) << "a velocity change ignores the mass";
    body->MassInKg = 0.f;
    // With zero mass there is nothing to divide by, so the 1 is added as it is and X goes from 6
    // to 7.
    body->AddImpulse({1.f, 0.f, 0.f}, Name(), false);
    EXPECT_TRUE(body->GetPhysicsLinearVelocity(Name()).Equals({7.f, 5.f, -2.f}, 1e-5f)) << "no mass: taken as a velocity change";

    // The impulse sent before simulation was switched on is recorded as well, marked as not
    // applied.
    ASSERT_EQ(body->ReceivedImpulses.size(), 4u);
    EXPECT_FALSE(body->ReceivedImpulses[0].applied);
    EXPECT_TRUE(body->ReceivedImpulses[1].applied);
    EXPECT_EQ(body->ReceivedImpulses[1].location, Vector(1.f, 2.f, 3.f));
    EXPECT_EQ(body->ReceivedImpulses[2].location, Vector(10.f, 0.f, 0.f)) << "AddImpulse pushes at the body's centre";
    ASSERT_EQ(log.Events().size(), 4u);
    EXPECT_EQ(log.Events()[0].category, "impulse");
    EXPECT_NE(log.Events()[0].text.find("Crate.Body"), std::string::npos) << log.Events()[0].text;
    EXPECT_NE(log.Events()[0].text.find("(not simulating)"), std::string::npos);
    EXPECT_EQ(log.Events()[1].text.find("(not simulating)"), std::string::npos);
}

TEST(MaterialParameterTest, DynamicInstancesOverrideTexturesAndFallBackToTheirParents) {
    // There is no world fixture here, so the test runs the class registrations itself before it
    // creates objects.
    ProcessDeferredRegistrations();
    auto* picture = NewObject<Texture2D>(nullptr, "Picture");
    auto* target = NewObject<Texture2D>(nullptr, "Target");
    auto* base = NewObject<Material>(nullptr, "RenderTargetMat");
    base->SetTextureParameterDefault("Texture", picture);
    auto* constant = NewObject<MaterialInstanceConstant>(nullptr, "Inst");
    constant->Parent = base;
    // The lookup chain is dynamic, constant, base. Only the base has a value for "Texture" so far,
    // so the first read has to pass through both instances.
    MaterialInstanceDynamic* dynamic = MaterialInstanceDynamic::Create(constant, nullptr);
    EXPECT_EQ(dynamic->GetTextureParameterValue("Texture"), picture) << "through the constant instance to the material";
    EXPECT_EQ(dynamic->GetTextureParameterValue("Other"), nullptr);

    // The game sets it by name through reflection.
    ParamBlock set(*dynamic->FindFunction("SetTextureParameterValue"));
    set.Set("ParameterName", Name("Texture"));
    set.Set("Value", ObjectRef<Texture2D>(target));
    dynamic->CallFunctionByName("SetTextureParameterValue", set);
    ParamBlock get(*dynamic->FindFunction("K2_GetTextureParameterValue"));
    get.Set("ParameterName", Name("Texture"));
    dynamic->CallFunctionByName("K2_GetTextureParameterValue", get);
    EXPECT_EQ(get.Get<ObjectRef<Texture2D>>("ReturnValue").Get(), target);
    EXPECT_EQ(base->GetTextureParameterValue("Texture"), picture) << "the parent is untouched";

    DestroyObject(target);
    // The override still counts after its texture is gone: the result is null, and not the picture
    // that the parent would give.
    EXPECT_EQ(dynamic->GetTextureParameterValue("Texture"), nullptr) << "a destroyed texture reads as none";
    // The objects were made without an outer, so the test destroys them itself, instances ahead of
    // their parents. The target is already gone.
    for (Object* o : std::initializer_list<Object*>{dynamic, constant, base, picture}) DestroyObject(o);
}

}  // namespace
}  // namespace veska::test
