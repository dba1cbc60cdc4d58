/*
 * Builds a door from a mesh, a sound and a timeline, and slides it open once. The unlock call
 * starts the sound and the timeline; the timeline then writes its track value to DriverTrackValue
 * and calls Driver__UpdateFunc, which turns the value into a mesh position. Timeline and actor are
 * tied together by name, so the strings in SetUpDriver must equal those in RegisterReflection.
 */
#include "game/player/LockedDoor.h"

#include "engine/world/Assets.h"
#include "game/module/GameTypes.h"

namespace veska::game {

namespace {
// Shared by the timeline's setup and the registration, so both sides use the same spelling. With
// different names the timeline would not find the member it has to write.
constexpr const char* kTrackMember = "Driver_Driver_496FE8284F2F140C4AFDC2983C628931";
constexpr const char* kDirectionMember = "Driver__Direction_496FE8284F2F140C4AFDC2983C628931";

// The slide: linear from the first key (just before 0 s) to 1.0 at 3.0 s. The second key's cubic
// mode and tangents shape no segment, as the curve's last key.
FloatCurve SlideCurve() {
    // The value at time t is (t + 0.001223) / 3.001223. It is about 0.0004 at 0 s and 0.5002 at
    // 1.5 s, so the door starts practically at rest position and moves at constant speed.
    FloatCurve curve;
    const int first = curve.AddKey(-0.001223f, 0.f, ERichCurveInterpMode::Linear, 0.f, 0.f);
    curve.Keys[static_cast<size_t>(first)].TangentMode = ERichCurveTangentMode::Auto;
    const int last = curve.AddKey(3.f, 1.f, ERichCurveInterpMode::Cubic, 0.552049f, 1.070872f);
    curve.Keys[static_cast<size_t>(last)].TangentMode = ERichCurveTangentMode::User;
    return curve;
}

// Five seconds, not looping, not playing by itself, one float track "Driver".
void SetUpDriver(TimelineComponent& driver) {
    driver.SetTimelineLength(5.f);
    // Makes the set 5 s the end rather than the last key at 3 s, so the timeline finishes 2 s
    // after the door has arrived.
    driver.SetTimelineLengthMode(ETimelineLengthMode::TimelineLength);
    driver.SetLooping(false);
    driver.bAutoPlay = false;
    driver.AddFloatTrack("Driver", SlideCurve(), kTrackMember);
    driver.SetUpdateFunction("Driver__UpdateFunc");
    driver.SetFinishedFunction("Driver__FinishedFunc");
    driver.SetDirectionPropertyName(kDirectionMember);
}
}  // namespace

// The root comes first because the mesh and the sound attach to it. The mesh's offset from this
// root is what Driver__UpdateFunc later sets.
LockedDoor::LockedDoor() {
    DefaultSceneRoot = CreateDefaultSubobject<SceneComponent>("DefaultSceneRoot");
    SetRootComponent(DefaultSceneRoot.Get());

    StaticMeshComponent* door = CreateDefaultSubobject<StaticMeshComponent>("Door");
    Door = door;
    door->SetupAttachment(DefaultSceneRoot.Get());
    door->SetStaticMesh(GetUsedAsset<veska::StaticMesh>(LockedDoor::StaticClass(), 0));

    AudioComponent* audio = CreateDefaultSubobject<AudioComponent>("Audio");
    Audio = audio;
    audio->SetupAttachment(DefaultSceneRoot.Get());
    audio->Sound = GetUsedAsset<SoundBase>(LockedDoor::StaticClass(), 1);
    // Keeps the sound silent until the unlock calls Play.
    audio->bAutoActivate = false;
    audio->VolumeMultiplier = 0.5f;
    // Makes the component use its own attenuation values set below: full level within 200 units,
    // then a fade over the next 400, ending at 600.
    audio->bOverrideAttenuation = true;
    audio->AttenuationOverrides.AttenuationShapeExtents = {200.f, 0.f, 0.f};
    audio->AttenuationOverrides.FalloffDistance = 400.f;

    // Each door's timeline is made as the class's template describes it.
    TimelineComponent* driver = CreateDefaultSubobject<TimelineComponent>("Driver");
    Driver = driver;
    SetUpDriver(*driver);
}

// The first call finds gateClosed_ false, closes the gate and goes on; the second returns at the
// test. The gate closes before anything starts, so a call arriving while the sound or timeline
// starts is stopped too.
void LockedDoor::UnlockRequirementFulfilled() {
    if (!gateInitialised_) gateInitialised_ = true;  // the gate starts open
    if (gateClosed_) return;
    gateClosed_ = true;
    if (AudioComponent* audio = Audio.Get()) audio->Play(0.f);
    if (TimelineComponent* driver = Driver.Get()) driver->PlayFromStart();
}

// Relies on the timeline having written DriverTrackValue just before. With the default ends, a
// value of 0.25 puts the mesh at height 50. The position is computed from DoorStart each time, not
// added to the last one, so uneven updates build up no error.
void LockedDoor::Driver__UpdateFunc() {
    const float alpha = DriverTrackValue;
    const Vector location = DoorStart + (DoorEnd - DoorStart) * alpha;
    // The first false turns the sweep off, so the door is not stopped by things in its way.
    if (StaticMeshComponent* door = Door.Get()) door->K2_SetRelativeLocation(location, false, moveHit_, false);
}

VESKA_IMPLEMENT_GAME_CLASS(LockedDoor, "/Game/Blueprints/LockedDoor")

void LockedDoor::RegisterReflection(ClassBuilder<LockedDoor>& b) {
    using T = LockedDoor;
    const uint64_t component = PropertyFlags::Component;
    const uint64_t temp = PropertyFlags::Temporary;
    b.Property("Audio", &T::Audio, component)
        .Property("Door", &T::Door, component)
        .Property("DefaultSceneRoot", &T::DefaultSceneRoot, component)
        .Property("Door Start", &T::DoorStart, PropertyFlags::EditDefaultsOnly)
        .Property("Door End", &T::DoorEnd, PropertyFlags::EditDefaultsOnly)
        .Property("DoorUnlocked", &T::DoorUnlocked, PropertyFlags::EditAnywhere)
        .Property("Driver", &T::Driver, PropertyFlags::BlueprintVisible | PropertyFlags::NativePublic)
        .Property(kTrackMember, &T::DriverTrackValue, PropertyFlags::BlueprintVisible | PropertyFlags::NativePublic)
        .Property(kDirectionMember, &T::DriverDirection, PropertyFlags::BlueprintVisible | PropertyFlags::NativePublic)
        .Property("Temp_bool_Has_Been_Initd_Variable", &T::gateInitialised_, temp)
        .Property("Temp_bool_IsClosed_Variable", &T::gateClosed_, temp)
        .Property("CallFunc_K2_SetRelativeLocation_SweepHitResult", &T::moveHit_, temp);
    const uint32_t handler = FunctionFlags::BoundHandler;
    // These two names are the ones SetUpDriver gives the timeline. The finished handler is
    // registered although its body is empty, so that its name can be found.
    b.Function<&T::Driver__FinishedFunc>("Driver__FinishedFunc", {}, handler)
        .Function<&T::Driver__UpdateFunc>("Driver__UpdateFunc", {}, handler)
        .Function<&T::UnlockRequirementFulfilled>("UnlockRequirementFulfilled", {}, FunctionFlags::Callable)
        .Function<&T::UserConstructionScript>("UserConstructionScript", {}, FunctionFlags::EngineEvent | FunctionFlags::BlueprintCallable);
}

// Position 0 is the door mesh and position 1 the sound, as the constructor asks for them.
void LockedDoor::GetUsedAssetList(std::vector<DependencyRecord>& out) { AppendUsedAssets(out, {96, 97}); }

void LockedDoor::GetDependencyList(std::vector<DependencyRecord>& out) {
    GetUsedAssetList(out);
    AppendDependencies(out, {{10, Dep::Uses, Dep::Creates},
                             {87, Dep::Uses, Dep::Creates},
                             {24, Dep::Uses, Dep::Creates},
                             {11, Dep::Uses, 0},
                             {89, Dep::Uses, 0},
                             {90, Dep::Type, 0},
                             {22, Dep::Type, 0},
                             {27, Dep::Type, 0},
                             {21, Dep::Uses, 0},
                             {29, Dep::Type, 0}});
}

// The constructor does not read this template; it calls SetUpDriver itself. A change to the
// timeline therefore belongs in SetUpDriver, where it reaches both.
void LockedDoor::InitializeClass(DynamicClass& cls) {
    auto* driverTemplate = NewObject<TimelineComponent>(&cls, "Driver_Template");
    SetUpDriver(*driverTemplate);
    cls.Timelines.push_back(driverTemplate);
}

}  // namespace veska::game
