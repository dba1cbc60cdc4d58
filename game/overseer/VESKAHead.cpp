/*
 * Drives a head that turns towards one target at a time and can play a voice line. Each tick
 * counts down the look time; when it runs out, a new target and a new time are drawn, otherwise
 * the head turns and a sight line is traced. A player character entering the trigger box is
 * remembered and becomes the target at once. The rest describes the class to the engine: reflected
 * members, asset and dependency lists, and the binding that connects the box to its overlap
 * handler.
 */
#include "game/overseer/VESKAHead.h"

#include "engine/core/Random.h"
#include "engine/core/ScriptOps.h"
#include "engine/world/Assets.h"
#include "engine/world/DelegateBindings.h"
#include "engine/world/GameplayStatics.h"
#include "engine/render/Material.h"
#include "game/module/GameTypes.h"
#include "game/overseer/VeskaAnim.h"
#include "game/player/FirstPersonCharacter.h"

namespace veska::game {

namespace {

// Used both to register the handler and to bind it to the box. The binding works by name, so the
// two uses must stay identical.
constexpr const char* kBeginOverlapHandler = "BndEvt__Box_K2Node_ComponentBoundEvent_0_ComponentBeginOverlapSignature__DelegateSignature";
constexpr float kTurnSpeed = 10.f;
constexpr float kSightLength = 1500.f;

// The trigger box sees pawns only.
constexpr std::pair<const char*, ECollisionResponse> kBoxResponses[] = {
    {"Pawn", ECollisionResponse::Overlap},         {"WorldStatic", ECollisionResponse::Ignore},  {"WorldDynamic", ECollisionResponse::Ignore},
    {"Visibility", ECollisionResponse::Ignore},    {"Camera", ECollisionResponse::Ignore},       {"PhysicsBody", ECollisionResponse::Ignore},
    {"Vehicle", ECollisionResponse::Ignore},       {"Destructible", ECollisionResponse::Ignore}, {"Projectile", ECollisionResponse::Ignore},
};

// An actor's location, or the world origin for none or one being destroyed.
Vector LocationOf(const Actor* actor) { return actor && !actor->IsPendingKill() ? actor->K2_GetActorLocation() : Vector(); }

}  // namespace

// Builds the component tree: sphere, box and the two audio components hang from the root, while
// the skeletal mesh hangs from the sphere and so follows its transform. The asset numbers 0 to 3
// are positions in GetUsedAssetList, not indices into the module table.
VESKAHead::VESKAHead() {
    bCanEverTick = true;
    bHidden = true;

    DefaultSceneRoot = CreateDefaultSubobject<SceneComponent>("DefaultSceneRoot");
    SetRootComponent(DefaultSceneRoot.Get());
    SceneComponent* root = DefaultSceneRoot.Get();

    StaticMeshComponent* sphere = CreateDefaultSubobject<StaticMeshComponent>("Sphere");
    Sphere = sphere;
    sphere->SetupAttachment(root);
    sphere->SetStaticMesh(GetUsedAsset<veska::StaticMesh>(VESKAHead::StaticClass(), 0));
    sphere->OverrideMaterials = {GetUsedAsset<MaterialInterface>(VESKAHead::StaticClass(), 1)};
    sphere->bVisible = false;

    SkeletalMeshComponent* mesh = CreateDefaultSubobject<SkeletalMeshComponent>("SK_Veska");
    SK_Veska = mesh;
    mesh->SetupAttachment(sphere);
    mesh->SkeletalMesh = GetUsedAsset<veska::SkeletalMesh>(VESKAHead::StaticClass(), 2);
    mesh->AnimClass = ClassRef<AnimInstance>(VeskaAnim::StaticClass());
    mesh->RelativeScale3D = {2.f, 2.f, 2.f};

    BoxComponent* box = CreateDefaultSubobject<BoxComponent>("Box");
    Box = box;
    box->SetupAttachment(root);
    box->BoxExtent = {2500.f, 2500.f, 2500.f};
    box->SetCollisionProfileName("Custom");
    for (const auto& [channelName, response] : kBoxResponses) {
        ECollisionChannel channel;
        // A channel name that is not found is skipped, so channel is read only after a successful
        // lookup has set it.
        if (FindCollisionChannel(channelName, channel)) box->SetCollisionResponseToChannel(channel, response);
    }

    AudioComponent* creak = CreateDefaultSubobject<AudioComponent>("NeckCreak");
    NeckCreak = creak;
    creak->SetupAttachment(root);
    creak->Sound = GetUsedAsset<SoundBase>(VESKAHead::StaticClass(), 3);
    creak->bOverrideAttenuation = true;
    // A zero multiplier keeps the creak silent until something raises it.
    creak->VolumeMultiplier = 0.f;

    AudioComponent* vo = CreateDefaultSubobject<AudioComponent>("VO");
    VO = vo;
    vo->SetupAttachment(root);
    vo->bOverrideAttenuation = true;
    vo->AttenuationOverrides.FalloffDistance = 1000.f;
    vo->bOverridePriority = true;

    PhysicalAnimation = CreateDefaultSubobject<PhysicalAnimationComponent>("PhysicalAnimation");
}

// ---- Frame ----

void VESKAHead::ReceiveTick(float DeltaSeconds) {
    // Parameters and call results are kept in members because the class registers them as
    // reflected temporary properties.
    tickDeltaSeconds_ = DeltaSeconds;
    HasFinishedLooking(tickDeltaSeconds_, completedLooking_);
    // The frame that picks a target does not turn the head or trace; both resume on the next tick,
    // if the new look time has not run out by then.
    if (completedLooking_) {
        GetRandomTarget(suggestedTarget_);
        TargetLocation = LocationOf(suggestedTarget_.Get());
        GenerateRandomLookTime();
        return;
    }
    LookAtTarget(tickDeltaSeconds_);
    CanSeePlayer(playerSeen_);  // the result is kept and not used
}

// Counts down and clamps at zero: with 0.02 s left and a Delta of 0.05, the timer falls to -0.03,
// completion is reported and 0 is stored. The timer is not restarted here; ReceiveTick does that
// through GenerateRandomLookTime, without which every following tick would complete again.
void VESKAHead::HasFinishedLooking(float Delta, bool& CompletedLooking) {
    TimeTillSwitch -= Delta;
    CompletedLooking = TimeTillSwitch <= 0.f;
    if (CompletedLooking) TimeTillSwitch = 0.f;
}

// One of two draws picks the player, the other a random entry of Targets. Either may yield no
// actor; the selection is then empty and LocationOf turns it into the world origin, so the head
// keeps turning rather than stopping.
void VESKAHead::GetRandomTarget(ObjectRef<Actor>& SuggestedTarget) {
    if (GlobalRandom().RandomInteger(2) == 0) {
        isLookingAtPlayer = true;
        SelectedTarget = PlayerCharacter.Get();
    } else {
        isLookingAtPlayer = false;
        // An empty list reads index 0 and reports it; an entry is taken as it is, none included.
        SelectedTarget = ArrayGet(Targets, GlobalRandom().RandomInteger(ArrayLength(Targets)));
    }
    SuggestedTarget = SelectedTarget;
}

// The drawn time replaces whatever was left. A result of zero or less makes the next tick choose a
// target again.
void VESKAHead::GenerateRandomLookTime() { TimeTillSwitch = GlobalRandom().RandomFloatInRange(MinLookTime, MaxLookTime); }

// Reads the selected actor's position afresh on each call instead of using TargetLocation, so a
// moving target is followed between switches.
void VESKAHead::LookAtTarget(float Delta) {
    const Vector target = LocationOf(SelectedTarget.Get());
    SkeletalMeshComponent* mesh = SK_Veska.Get();
    if (!IsValid(mesh)) return;
    // For a target straight along +Y the look yaw is 90, so the goal yaw is 0 and the mesh's own Y
    // axis points along +Y.
    const Rotator look = FindLookAtRotation(mesh->K2_GetComponentLocation(), target);
    // Level, and turned a quarter so that the mesh's Y axis, its face, points at the target.
    const Rotator goal{0.f, look.Yaw - 90.f, look.Roll};
    // Interpolating from the current rotation gives a gradual turn, so a change of target does not
    // snap the head round.
    mesh->K2_SetWorldRotation(RInterpTo(mesh->K2_GetComponentRotation(), goal, Delta, kTurnSpeed), false, turnHit_, false);
}

// PlayerSeen is true when anything blocks the Visibility trace; the actor that was hit is not
// compared with PlayerCharacter. The call also draws the line for one frame.
void VESKAHead::CanSeePlayer(bool& PlayerSeen) {
    const SkeletalMeshComponent* mesh = SK_Veska.Get();
    // Without a valid mesh the trace still runs, from the world origin along +X to (1500, 0, 0).
    const Vector start = IsValid(mesh) ? mesh->K2_GetComponentLocation() : Vector();
    const Vector forward = IsValid(mesh) ? mesh->GetForwardVector() : Vector(1.f, 0.f, 0.f);
    // The sight line runs from the head along its forward axis (the mesh's X axis).
    LineTraceSingle(this, start, start + forward * kSightLength, ECollisionChannel::Visibility, false, {}, sightHit_, true, EDrawDebugTrace::ForOneFrame,
                    {1.f, 0.f, 0.f, 1.f}, {0.f, 1.f, 0.f, 1.f}, 5.f);
    PlayerSeen = sightHit_.bBlockingHit;
}

// ---- Player and script calls ----

void VESKAHead::OnBoxBeginOverlap(ObjectRef<PrimitiveComponent> OverlappedComponent, ObjectRef<Actor> OtherActor, ObjectRef<PrimitiveComponent> OtherComp,
                                  int32_t OtherBodyIndex, bool bFromSweep, const HitResult& SweepResult) {
    // The arguments are stored before the type test, so these members describe the latest overlap
    // even when the actor is not a player.
    overlappedComponent_ = OverlappedComponent;
    otherActor_ = OtherActor;
    otherComp_ = OtherComp;
    otherBodyIndex_ = OtherBodyIndex;
    fromSweep_ = bFromSweep;
    sweepResult_ = SweepResult;
    // Other pawns fail the cast and change neither the player nor the target. For a player, the
    // countdown and isLookingAtPlayer stay as they were, so the current look time runs on and the
    // next draw may choose another target.
    if (auto* player = Cast<FirstPersonCharacter>(otherActor_.Get())) {
        PlayerCharacter = player;
        SelectedTarget = otherActor_;
    }
}

// The sound is set before Play so that the new line is the one started, from its beginning. With
// no valid audio component the source is still stored, but nothing plays.
void VESKAHead::Speak(ObjectRef<SoundBase> VO_Source) {
    voSource_ = VO_Source;
    if (AudioComponent* vo = VO.Get(); IsValid(vo)) vo->SetSound(voSource_);
    if (AudioComponent* vo = VO.Get(); IsValid(vo)) vo->Play(0.f);
}

// Stores one position in both vectors; with no usable player, both become the world origin.
// SelectedTarget is untouched, so this alone does not turn the head.
void VESKAHead::FindPlayerLocation() { PlayerLocation = TargetLocation = LocationOf(PlayerCharacter.Get()); }

// ---- Registration ----

VESKA_IMPLEMENT_GAME_CLASS(VESKAHead, "/Game/Blueprints/VESKA/VESKAHead")

void VESKAHead::RegisterReflection(ClassBuilder<VESKAHead>& b) {
    using T = VESKAHead;
    // Three groups of flags: the component members, values editable only in the class defaults,
    // and the stored arguments and results of calls. Members with other edit rights name their
    // flag directly.
    const uint64_t component = PropertyFlags::Component;
    const uint64_t classOnly = PropertyFlags::EditDefaultsOnly;
    const uint64_t temp = PropertyFlags::Temporary;
    b.Property("PhysicalAnimation", &T::PhysicalAnimation, component)
        .Property("VO", &T::VO, component)
        .Property("NeckCreak", &T::NeckCreak, component)
        .Property("Box", &T::Box, component)
        .Property("SK_Veska", &T::SK_Veska, component)
        .Property("Sphere", &T::Sphere, component)
        .Property("DefaultSceneRoot", &T::DefaultSceneRoot, component)
        .Property("PlayerCharacter", &T::PlayerCharacter, classOnly)
        .Property("PlayerLocation", &T::PlayerLocation, classOnly)
        .Property("TargetLocation", &T::TargetLocation, classOnly)
        .Property("isLookingAtPlayer", &T::isLookingAtPlayer, PropertyFlags::EditAnywhere)
        .Property("Targets", &T::Targets, PropertyFlags::EditInstanceOnly)
        .Property("WithinBounds", &T::WithinBounds, PropertyFlags::EditAnywhere)
        .Property("TimeTillSwitch", &T::TimeTillSwitch, classOnly)
        .Property("MinLookTime", &T::MinLookTime, PropertyFlags::EditAnywhere)
        .Property("MaxLookTime", &T::MaxLookTime, PropertyFlags::EditAnywhere)
        .Property("isTransitioningTarget", &T::isTransitioningTarget, classOnly)
        .Property("SelectedTarget", &T::SelectedTarget, classOnly)
        .Property("K2Node_Event_DeltaSeconds", &T::tickDeltaSeconds_, temp)
        .Property("CallFunc_HasFinishedLooking_CompletedLooking", &T::completedLooking_, temp)
        .Property("CallFunc_GetRandomTarget_SuggestedTarget", &T::suggestedTarget_, temp)
        .Property("CallFunc_CanSeePlayer_PlayerSeen", &T::playerSeen_, temp)
        .Property("K2Node_CustomEvent_VO_Source", &T::voSource_, temp)
        .Property("K2Node_ComponentBoundEvent_OverlappedComponent", &T::overlappedComponent_, temp)
        .Property("K2Node_ComponentBoundEvent_OtherActor", &T::otherActor_, temp)
        .Property("K2Node_ComponentBoundEvent_OtherComp", &T::otherComp_, temp)
        .Property("K2Node_ComponentBoundEvent_OtherBodyIndex", &T::otherBodyIndex_, temp)
        .Property("K2Node_ComponentBoundEvent_bFromSweep", &T::fromSweep_, temp)
        .Property("K2Node_ComponentBoundEvent_SweepResult", &T::sweepResult_, temp)
        .Property("CallFunc_LineTraceSingle_OutHit", &T::sightHit_, temp)
        .Property("CallFunc_K2_SetWorldRotation_SweepHitResult", &T::turnHit_, temp);
    const uint32_t call = FunctionFlags::Callable;
    // Parameter names are listed in the order of the C++ signature, so a changed signature needs
    // its list changed too.
    b.Function<&T::OnBoxBeginOverlap>(kBeginOverlapHandler, {"OverlappedComponent", "OtherActor", "OtherComp", "OtherBodyIndex", "bFromSweep", "SweepResult"},
                                      FunctionFlags::BoundHandler)
        .Function<&T::CanSeePlayer>("CanSeePlayer", {"PlayerSeen"}, call)
        .Function<&T::CondemnPlayer>("CondemnPlayer", {}, call)
        .Function<&T::FindPlayerLocation>("FindPlayerLocation", {}, call)
        .Function<&T::GenerateRandomLookTime>("GenerateRandomLookTime", {}, call)
        .Function<&T::GetRandomTarget>("GetRandomTarget", {"SuggestedTarget"}, call)
        .Function<&T::HasFinishedLooking>("HasFinishedLooking", {"Delta", "CompletedLooking"}, call)
        .Function<&T::LookAtTarget>("LookAtTarget", {"Delta"}, call)
        .Function<&T::LookingAtPlayer>("LookingAtPlayer", {"CanSeePlayer"}, call)
        .Function<&T::ReceiveTick>("ReceiveTick", {"DeltaSeconds"}, FunctionFlags::EngineEvent)
        .Function<&T::SetTargetLocation>("SetTargetLocation", {"_TargetVector"}, call)
        .Function<&T::Speak>("Speak", {"VO_Source"}, call)
        .Function<&T::UserConstructionScript>("UserConstructionScript", {}, FunctionFlags::EngineEvent | FunctionFlags::BlueprintCallable);
}

// The order is what the constructor's asset numbers refer to: 0 is entry 193 (sphere mesh), 1 is
// 134 (its material), 2 is 204 (skeletal mesh) and 3 is 205 (creak sound). Reordering would hand
// the constructor the wrong assets.
void VESKAHead::GetUsedAssetList(std::vector<DependencyRecord>& out) { AppendUsedAssets(out, {193, 134, 204, 205}); }

void VESKAHead::GetDependencyList(std::vector<DependencyRecord>& out) {
    // The used assets come first, so the full list begins with the same four records.
    GetUsedAssetList(out);
    AppendDependencies(out, {{87, Dep::Uses, Dep::Creates},
                             {4, Dep::Uses, Dep::Creates},
                             {107, Dep::Uses, Dep::Creates},
                             {24, Dep::Uses, Dep::Creates},
                             {206, Dep::Uses, Dep::Creates},
                             {10, Dep::Uses, Dep::Creates},
                             {207, Dep::Uses, 0},
                             {132, Dep::Uses, 0},
                             {78, Dep::Uses, 0},
                             {108, Dep::Uses, 0},
                             {27, Dep::Type, 0},
                             {22, Dep::Type, 0},
                             {21, Dep::Uses, 0},
                             {20, Dep::Uses, 0},
                             {29, Dep::Type, 0}});
}

// Records the two game classes this one refers to, then creates the overlap binding with the class
// object as its outer.
void VESKAHead::InitializeClass(DynamicClass& cls) {
    cls.ReferencedConvertedFields.push_back(game::FirstPersonCharacter::StaticClass());
    cls.ReferencedConvertedFields.push_back(game::VeskaAnim::StaticClass());
    auto* binding = NewObject<ComponentDelegateBinding>(&cls, "ComponentDelegateBinding_0");
    BlueprintComponentDelegateBinding begin;
    // Must equal the name under which the Box member is registered in RegisterReflection, because
    // the component is identified by that name rather than by a pointer.
    begin.ComponentPropertyName = Name("Box");
    begin.DelegatePropertyName = Name("OnComponentBeginOverlap");
    begin.FunctionNameToBind = Name(kBeginOverlapHandler);
    binding->ComponentDelegateBindings = {begin};
    // Added to the class once the binding is filled in, so the class holds a complete entry.
    cls.DynamicBindingObjects.push_back(binding);
}

}  // namespace veska::game
