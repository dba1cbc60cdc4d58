// The player character: its body as built, the inverted-look option, looking and walking through
// the input axes, the footstep rhythm of its two gates and timers, the pointer presses and the HUD.
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>

#include "engine/ui/GameViewport.h"
#include "engine/world/MovementComponent.h"
#include "engine/world/SystemLibrary.h"
#include "game/hud/HUDWidget.h"
#include "game/player/FirstPerson_AnimBP.h"
#include "tests/game/player/PlayerFixture.h"

namespace veska::test {
namespace {

using PlayerTest = PlayerWorldTest;

// Checks the component tree, the hidden meshes and the sizes that levels are built around. The
// chain matters because moving a parent carries its children: the pointer follows the camera, and
// the gun follows the arms.
TEST_F(PlayerTest, TheBodyIsBuiltAsTheLevelExpectsWithArmsAndGunsNeverShown) {
    Begin();
    struct Attached {
        SceneComponent* component;
        SceneComponent* parent;
    };
    SceneComponent* capsule = player->GetCapsuleComponent();
    const Attached attachments[] = {
        {player->FirstPersonCamera.Get(), capsule},        {player->Mesh2P.Get(), player->FirstPersonCamera.Get()},
        {player->FP_Gun.Get(), player->Mesh2P.Get()},      {player->Sphere.Get(), player->FP_Gun.Get()},
        {player->WidgetInteraction.Get(), player->FirstPersonCamera.Get()},
        {player->L_MotionController.Get(), capsule},       {player->R_MotionController.Get(), capsule},
        {player->VR_Gun.Get(), player->R_MotionController.Get()}, {player->VR_Marker.Get(), player->VR_Gun.Get()},
    };
    for (const Attached& a : attachments) {
        // Ends the test on a missing component, since the next line calls a method on it.
        ASSERT_NE(a.component, nullptr);
        EXPECT_EQ(a.component->GetAttachParent(), a.parent) << a.component->GetName();
    }
    EXPECT_EQ(player->FP_Gun->AttachSocketName, Name("GripPoint")) << "the construction script moves the gun to the grip";
    EXPECT_EQ(player->FP_Gun->RelativeLocation, Vector()) << "snapped onto the socket";
    // The casts bring three different component types to one pointer type, which a braced list in
    // a loop needs.
    for (SceneComponent* hidden : {static_cast<SceneComponent*>(player->Mesh2P.Get()), static_cast<SceneComponent*>(player->FP_Gun.Get()),
                                   static_cast<SceneComponent*>(player->VR_Gun.Get())})
        EXPECT_FALSE(hidden->IsVisibleInGame()) << hidden->GetName();
    EXPECT_FLOAT_EQ(player->GetCapsuleComponent()->GetUnscaledCapsuleRadius(), 55.f);
    // A half height of 96 puts the capsule's centre 96 above its feet. That is why a spawn height
    // of 97, as in the step sound test, starts just clear of a floor at 0.
    EXPECT_FLOAT_EQ(player->GetCapsuleComponent()->GetUnscaledCapsuleHalfHeight(), 96.f);
    EXPECT_FLOAT_EQ(player->GetCharacterMovement()->MaxWalkSpeed, 250.f);
    EXPECT_FLOAT_EQ(player->WidgetInteraction->InteractionDistance, 125.f);
    // The camera takes the full control rotation, so looking up or down tilts the view, and the
    // pointer hanging from it, without tilting the body.
    EXPECT_TRUE(player->FirstPersonCamera->bUsePawnControlRotation);
    EXPECT_EQ(player->L_MotionController->Hand, EControllerHand::Left);
    EXPECT_EQ(player->R_MotionController->Hand, EControllerHand::Right);
    ASSERT_TRUE(player->Mesh2P->GetAnimInstance());
    EXPECT_TRUE(player->Mesh2P->GetAnimInstance()->IsA(game::FirstPerson_AnimBP::StaticClass())) << "the arms run their animation";
}

// The first two cases copy the option over the old value in both directions. In the last two the
// option is true but the instance has another class, so the old value must stay, whether true or
// false.
TEST_F(PlayerTest, InvertedLookStartsFromTheGameInstanceOptionWhenTheCastSucceeds) {
    struct Case {
        bool otherInstanceClass;
        bool invertMouse;
        bool before;
        bool expected;
    };
    world->BeginPlay();
    for (const Case& k : {Case{false, true, false, true}, Case{false, false, true, false}, Case{true, true, true, true}, Case{true, true, false, false}}) {
        SCOPED_TRACE(::testing::Message() << k.otherInstanceClass << k.invertMouse << k.before);
        GameInstance* other = NewObject<GameInstance>(nullptr, "Other");
        gameInstance->InvertMouse = k.invertMouse;
        world->SetGameInstance(k.otherInstanceClass ? other : static_cast<GameInstance*>(gameInstance));
        auto* c = world->SpawnActor<game::FirstPersonCharacter>("Probe");
        // Set after the spawn, so that this is the value which the explicit ReceiveBeginPlay below
        // finds and either overwrites or keeps.
        c->isInverted = k.before;
        c->CallFunctionByName("ReceiveBeginPlay");
        EXPECT_EQ(c->isInverted, k.expected);
        c->Destroy();
        // The fixture's instance is put back before the other one is destroyed, so the world is
        // not left pointing at a destroyed object and the next case starts from the usual state.
        world->SetGameInstance(gameInstance);
        DestroyObject(other);
    }
}

TEST_F(PlayerTest, LookAxesTurnTheControlRotationAndOnlyTheVerticalOnesInvert) {
    Begin();
    // The controller's input scales: yaw 2.5, pitch -2.5 per unit.
    struct Case {
        const char* axis;
        float value;
        bool inverted;
        float deltaSeconds;
        float yaw, pitch;
    };
    // Turn and LookUp are plain amounts: 2 x 2.5 = 5 degrees whatever the frame time. The Rate
    // axes are speeds of 45 a second, so 1 held for 0.1 s gives 45 x 0.1 x 2.5 = 11.25 degrees.
    // Inversion flips the sign of the two vertical axes and leaves the yaw cases unchanged.
    const Case cases[] = {
        {"Turn", 2.f, false, 0.05f, 5.f, 0.f},
        {"Turn", 2.f, true, 0.05f, 5.f, 0.f},
        {"Turn", 2.f, false, 0.1f, 5.f, 0.f},  // no frame-time scale
        {"TurnRate", 1.f, false, 0.1f, 45.f * 0.1f * 2.5f, 0.f},
        {"TurnRate", 1.f, true, 0.05f, 45.f * 0.05f * 2.5f, 0.f},
        {"LookUp", 2.f, false, 0.05f, 0.f, -5.f},
        {"LookUp", 2.f, true, 0.05f, 0.f, 5.f},
        {"LookUpRate", 1.f, false, 0.1f, 0.f, -45.f * 0.1f * 2.5f},
        {"LookUpRate", 1.f, true, 0.1f, 0.f, 45.f * 0.1f * 2.5f},
        {"LookUpRate", -0.5f, true, 0.05f, 0.f, -0.5f * 45.f * 0.05f * 2.5f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.axis << " " << k.value << (k.inverted ? " inverted" : "") << " dt " << k.deltaSeconds);
        // Clears what the previous case turned, so each expected angle can be written as an
        // absolute value.
        controller->SetControlRotation({});
        player->isInverted = k.inverted;  // as the pause menu writes it: the next event sees it
        // An axis value takes effect during the tick and keeps its value until changed. It is set
        // back to 0 afterwards so that it cannot add to the next case.
        world->SetAxis(k.axis, k.value);
        world->Tick(k.deltaSeconds);
        world->SetAxis(k.axis, 0.f);
        const Rotator r = controller->GetControlRotation();
        // Normalizing brings both angles into the half-turn range, so a rotation of -5 stored as
        // 355 still compares as -5.
        EXPECT_NEAR(Rotator::NormalizeAxis(r.Yaw), k.yaw, 1e-3f);
        EXPECT_NEAR(Rotator::NormalizeAxis(r.Pitch), k.pitch, 1e-3f);
    }
    EXPECT_TRUE(StepTimes().empty()) << "looking never walks";
    EXPECT_FALSE(K2_IsTimerActive(player, "Walk"));
}

TEST_F(PlayerTest, MovementAxesWalkAlongTheActorsOwnAxesAtWalkSpeed) {
    Begin();
    // The yaw scale of 2.5 turns 36 into 90 degrees. The following frame applies it to the pawn,
    // after which forward is +Y and right is -X, so a mix-up of world and actor axes would show.
    controller->AddYawInput(36.f);  // 90 degrees: the pawn turns with the control yaw
    Frame();
    struct Case {
        const char* axis;
        float value;
        Vector velocity;
        float pitch = 0.f;  // the camera's: walking ignores where the player looks up or down
    };
    // Speed scales with the axis value: -0.5 x 250 = -125. The last two cases repeat the first
    // with the view pitched down and up and expect the same velocity.
    for (const Case& k : {Case{"MoveForward", 1.f, {0.f, 250.f, 0.f}}, Case{"MoveForward", -0.5f, {0.f, -125.f, 0.f}},
                          Case{"MoveRight", 1.f, {-250.f, 0.f, 0.f}}, Case{"MoveForward", 1.f, {0.f, 250.f, 0.f}, -80.f},
                          Case{"MoveForward", 1.f, {0.f, 250.f, 0.f}, 60.f}}) {
        SCOPED_TRACE(std::string(k.axis) + " looking " + std::to_string(k.pitch));
        Rotator look = controller->GetControlRotation();
        // Just the pitch is replaced. The yaw of 90 set up above has to stay, because the expected
        // directions depend on it.
        look.Pitch = k.pitch;
        controller->SetControlRotation(look);
        world->SetAxis(k.axis, k.value);
        // One frame is enough to reach the full expected velocity. Letting the axis go afterwards
        // changes nothing until another frame runs, so the velocity read below is still that of
        // the held axis.
        Frame();
        world->SetAxis(k.axis, 0.f);
        EXPECT_TRUE(player->GetVelocity().Equals(k.velocity, 0.01f)) << player->GetVelocity().X << " " << player->GetVelocity().Y;
    }
}

// Footsteps: each scenario holds axis values from given times; the steps must fall at the times
// listed, measured from the first frame.
TEST_F(PlayerTest, FootstepsFollowTheGatesAndTheLoopingTimers) {
    // The axis keeps its value from this time until a later change to the same axis.
    struct Change {
        float at;
        const char* axis;
        float value;
    };
    // The changes must be listed in rising order of time, because the loop below walks them once
    // with a single index.
    struct Scenario {
        const char* what;
        std::vector<Change> changes;
        float until;
        std::vector<float> steps;
    };
    // A step comes 0.6 s after the rhythm starts. In the second scenario the restart at 0.9 drops
    // the step due at 1.2 and gives 0.9 + 0.6 = 1.5. In the third, strafing restarts it at 0.3,
    // and the second press at 0.7 does not, or the step would fall at 1.3 and not at 0.9. In the
    // fourth, even an axis value of 0.001 counts as walking.
    const Scenario scenarios[] = {
        {"held forward: nothing at the start, then every 0.6 s", {{0.f, "MoveForward", 1.f}}, 2.f, {0.6f, 1.2f, 1.8f}},
        {"sideways joins at 0.9 and restarts the rhythm", {{0.f, "MoveForward", 1.f}, {0.9f, "MoveRight", 1.f}}, 2.2f, {0.6f, 1.5f, 2.1f}},
        {"one axis let go and pressed again before a stop does not restart",
         {{0.f, "MoveForward", 1.f}, {0.3f, "MoveRight", -1.f}, {0.5f, "MoveRight", 0.f}, {0.7f, "MoveRight", 1.f}},
         2.f,
         {0.9f, 1.5f}},
        {"both at rest stop the steps without one more, a new walk starts afresh",
         {{0.f, "MoveForward", 1.f}, {1.f, "MoveForward", 0.f}, {1.5f, "MoveRight", 0.001f}},
         2.3f,
         {0.6f, 2.1f}},
        {"a stop reopens the sideways gate too: strafing again steps again",
         {{0.f, "MoveRight", 1.f}, {1.f, "MoveRight", 0.f}, {1.5f, "MoveRight", -1.f}},
         2.3f,
         {0.6f, 2.1f}},
    };
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.what);
        // Rebuilds the fixture by hand, so each scenario gets a fresh clock, fresh timers and an
        // empty record of steps. Leftover gates from the scenario before would shift the first
        // step.
        TearDown();
        SetUp();
        Begin();
        const float start = world->GetTimeSeconds();
        size_t next = 0;
        // Time is computed from the frame number instead of being summed, so rounding errors do
        // not pile up over the run.
        for (int frame = 0; frame * kStep < s.until; ++frame) {
            const float t = static_cast<float>(frame) * kStep;
            // A loop and not a single test, so several changes due in the same frame are all
            // applied. The small allowance keeps a product that lands just under a listed time
            // from delaying its change by a frame.
            while (next < s.changes.size() && s.changes[next].at <= t + 1e-4f) {
                world->SetAxis(s.changes[next].axis, s.changes[next].value);
                ++next;
            }
            Frame();
        }
        const std::vector<float> times = StepTimes();
        // The counts must match before the times are compared, since the loop below uses one index
        // for both lists. It also catches an extra step after a stop.
        ASSERT_EQ(times.size(), s.steps.size());
        // A step is heard at the end of the frame in which its period runs out.
        for (size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i] - start, s.steps[i] + kStep, kStep * 0.5f) << i;
    }
}

TEST_F(PlayerTest, StepsSoundAtTheCapsuleAndBothTimersStopAtRest) {
    // A start away from the origin, so a sound left at the default location would not pass for one
    // at the capsule.
    Begin({300.f, -200.f, 97.f});
    world->SetAxis("MoveForward", 1.f);
    Frame();
    EXPECT_TRUE(K2_IsTimerActive(player, "Walk"));
    EXPECT_TRUE(K2_IsTimerActive(player, "Floor"));
    // With the frame above this makes 0.6 s plus one frame, the moment at which the first step is
    // heard. The second is not due until 1.2 s.
    Frames(0.6f);
    ASSERT_EQ(StepTimes().size(), 1u);
    // Searches from the end of the log to find the latest sound started, and the check after it
    // makes sure there is one before it is dereferenced.
    const auto played = std::find_if(services.audio.Log().rbegin(), services.audio.Log().rend(),
                                     [](const AudioEvent& e) { return e.kind == AudioEvent::Kind::Play; });
    ASSERT_NE(played, services.audio.Log().rend());
    const AudioEvent& step = *played;
    EXPECT_EQ(step.source, "Location");
    EXPECT_FLOAT_EQ(step.volume, 1.f) << "at the cue's own volume";
    // The capsule is still moving at 250 units a second, so this close match holds because the
    // step sounded in the last frame run. Running more frames before this line would break it.
    EXPECT_TRUE(step.location.Equals(player->GetCapsuleComponent()->K2_GetComponentLocation(), 0.01f));
    world->SetAxis("MoveForward", 0.f);
    Frame();
    EXPECT_FALSE(K2_IsTimerActive(player, "Walk"));
    EXPECT_FALSE(K2_IsTimerActive(player, "Floor"));
    player->Floor();  // does nothing at all
    EXPECT_EQ(StepTimes().size(), 1u);
}

// The HUD goes in at z-order 0, under a menu already shown above it.
TEST_F(PlayerTest, TheHudLiesUnderTheMenus) {
    Begin();
    // Another HUDWidget serves as the menu, since only its place in the viewport matters. It is
    // added first but at z-order 1, so the expected list shows that z-order decides and not the
    // order of adding.
    UserWidget* menu = CreateWidget(world, game::HUDWidget::StaticClass());
    menu->AddToViewport(1);
    player->ConstructHUD();
    ObjectRef<UserWidget> hud;
    player->GetHUDRef(hud);
    EXPECT_EQ(services.Viewport().Widgets(), (std::vector<UserWidget*>{hud.Get(), menu})) << "bottom first";
    // Building a HUD in this world reports the systems it cannot find, as the last test counts.
    // Those messages are not the subject here.
    ClearCapturedScriptMessages();
}

TEST_F(PlayerTest, EachPressAndReleaseOfEitherBindingPressesThePointersLeftButtonOnce) {
    Begin();
    WidgetInteractionComponent* pointer = player->WidgetInteraction.Get();
    // Comparing with a list of exactly one key also catches a press that was entered twice, which
    // a mere check for the key would miss.
    const std::vector<Key> left{Key(Name("LeftMouseButton"))};
    world->InjectAction("Interact", true);
    // An injected input is handled in the next frame, so each press and each release needs its own
    // frame before the pointer is read.
    Frame();
    EXPECT_EQ(pointer->PressedKeys, left) << "the action's key (E) makes no difference";
    world->InjectAction("Interact", false);
    Frame();
    EXPECT_TRUE(pointer->PressedKeys.empty());
    // The second route, the mouse button itself. It starts after the first has been released, so
    // the list has to fill again from empty.
    world->InjectKey(Key(Name("LeftMouseButton")), true);
    Frame();
    EXPECT_EQ(pointer->PressedKeys, left);
    world->InjectKey(Key(Name("LeftMouseButton")), false);
    Frame();
    EXPECT_TRUE(pointer->PressedKeys.empty());
}

TEST_F(PlayerTest, TheHudIsNoneUntilMadeAndEachConstructionMakesAnotherOne) {
    Begin();
    ObjectRef<UserWidget> hud;
    player->GetHUDRef(hud);
    EXPECT_FALSE(hud);
    player->HideHUD();  // nothing to hide
    // The first HUD is made through the registered name and the second by a direct call, so both
    // ways in are covered.
    player->CallFunctionByName("ConstructHUD");
    player->GetHUDRef(hud);
    ASSERT_TRUE(hud);
    EXPECT_TRUE(hud->IsA(game::HUDWidget::StaticClass()));
    EXPECT_TRUE(hud->IsInViewport());
    // Kept separately because the next GetHUDRef overwrites the variable with the newer HUD, and
    // the older one has no other handle in this test.
    const ObjectRef<UserWidget> first = hud;
    player->ConstructHUD();
    player->GetHUDRef(hud);
    EXPECT_NE(hud, first);
    EXPECT_TRUE(first->IsInViewport()) << "the earlier HUD stays on screen";
    // Each HUD links itself when constructed; this world has none of its five systems.
    EXPECT_EQ(CapturedScriptMessages().size(), 10u);
    // The ten messages, five from each HUD, are cleared here so that the later check for an empty
    // list speaks for HideHUD alone.
    ClearCapturedScriptMessages();
    player->HideHUD();  // the newest HUD plays its reveal backwards
    auto* newest = Cast<game::HUDWidget>(hud.Get());
    EXPECT_TRUE(newest->IsAnimationPlaying(newest->RevealUI));
    // The player hands out one HUD reference, the newest, and hiding acts on that one. The earlier
    // HUD is still on screen but does not play the animation.
    EXPECT_FALSE(Cast<game::HUDWidget>(first.Get())->IsAnimationPlaying(newest->RevealUI));
    EXPECT_TRUE(CapturedScriptMessages().empty());
    // Takes both HUDs off the screen at once, including the earlier one that the player no longer
    // refers to.
    services.Viewport().RemoveAllWidgets();
}

}  // namespace
}  // namespace veska::test
