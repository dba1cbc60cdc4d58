/*
 * Plays voice and power sounds on a head and animates the glow of its face to go with them. A call
 * from outside sets a sound and starts a timeline; on each update the timeline writes its output
 * member and calls an update function, which passes the value on to the dynamic material. That
 * material exists only from begin play on, and glow values sent earlier are dropped. Both
 * timelines write the same material parameter and both kinds of sound share one audio component,
 * so the latest write or sound wins.
 */
#include "game/overseer/VESKA_Head.h"

#include "engine/object/Class.h"
#include "engine/world/Assets.h"
#include "engine/world/Materials.h"
#include "engine/world/SystemLibrary.h"
#include "game/module/GameTypes.h"

namespace veska::game {

namespace {
// The used assets, by number.
constexpr int32_t kHeadMesh = 0;
constexpr int32_t kFaceMaterial = 1;
constexpr int32_t kSecondMaterial = 2;
constexpr int32_t kPowerDownSound = 3;
constexpr int32_t kPowerUpSound = 4;

// SetGlow and Glow both go through this name. The power timeline's track is spelt
// EmmissiveStrength, but that string names only the track and its output member, not the material
// parameter.
const Name kGlowParameter("EmissiveStrength");
// Used twice: to register the graph function and to tell the delay which function to resume. If
// the two strings differed, the end of the delay would not reach the graph and the speaking pulse
// would go on.
constexpr const char* kEventGraph = "ExecuteUbergraph_VESKA_Head_2";

// The timelines' output members carry each timeline's identifier; the engine writes them by name.
constexpr const char* kPowerDownTrackMember = "PowerDownTime_EmmissiveStrength_3F2A9C1E4B7D48E1A6C05D92B8E7F014";
constexpr const char* kPowerDownDirectionMember = "PowerDownTime__Direction_3F2A9C1E4B7D48E1A6C05D92B8E7F014";
constexpr const char* kSpeakTrackMember = "HeadSpeakLoop_EmissiveStrength_8C41D7A24E9F4B03B15A6E7C2D90F3A8";
constexpr const char* kSpeakDirectionMember = "HeadSpeakLoop__Direction_8C41D7A24E9F4B03B15A6E7C2D90F3A8";

// The speaking pulse: a dip from 0.06 to 0.045756 and back every 0.4 s. Only leave tangents shape
// a segment, so the first key's arrive tangent changes nothing on screen; it is kept as authored.
FloatCurve SpeakCurve() {
    FloatCurve curve;
    curve.AddKey(0.f, 0.06f, ERichCurveInterpMode::Cubic, 0.097655f, 0.f);
    // With flat tangents on both sides the dip is symmetrical: halfway, at about 0.101 s, the glow
    // is (0.06 + 0.045756) / 2 = 0.052878.
    curve.AddKey(0.202037f, 0.045756f, ERichCurveInterpMode::Cubic, 0.f, 0.f);
    // The last key lies on the loop's length of 0.4 s and repeats the first key's value, so the
    // jump back to the start shows no step. Change the length in SetUpSpeakLoop together with this
    // time.
    curve.AddKey(0.4f, 0.06f, ERichCurveInterpMode::Cubic, 0.f, 0.f);
    return curve;
}

// The power glow: 0.05 easing to 0.0 over a second. The power operations play it backwards.
FloatCurve PowerCurve() {
    FloatCurve curve;
    curve.AddKey(0.f, 0.05f, ERichCurveInterpMode::Cubic, 0.f, 0.f);
    curve.AddKey(1.f, 0.f);  // the last key: its mode shapes no segment
    return curve;
}

// Shared by the constructor and InitializeClass, so a head's own timelines and the class's
// templates get the same settings. The last four arguments are names that the engine looks up, and
// each must match a string registered in RegisterReflection.
void SetUpTimeline(TimelineComponent& timeline, float length, bool looping, const char* track, const FloatCurve& curve,
                   const char* trackMember, const char* directionMember, const char* updateFunc, const char* finishedFunc) {
    timeline.SetTimelineLength(length);
    // In this mode the length passed in ends the run, not the last key. Here the two agree, at 0.4
    // s and at 1 s.
    timeline.SetTimelineLengthMode(ETimelineLengthMode::TimelineLength);
    timeline.SetLooping(looping);
    // Nothing moves until PlayAudio, PowerUp or PowerDown starts a timeline; with auto play the
    // face would pulse without a line.
    timeline.bAutoPlay = false;
    timeline.AddFloatTrack(track, curve, trackMember);
    timeline.SetUpdateFunction(updateFunc);
    timeline.SetFinishedFunction(finishedFunc);
    timeline.SetDirectionPropertyName(directionMember);
}

void SetUpSpeakLoop(TimelineComponent& timeline) {
    SetUpTimeline(timeline, 0.4f, true, "EmissiveStrength", SpeakCurve(), kSpeakTrackMember, kSpeakDirectionMember,
                  "HeadSpeakLoop__UpdateFunc", "HeadSpeakLoop__FinishedFunc");
}

void SetUpPowerDownTime(TimelineComponent& timeline) {
    SetUpTimeline(timeline, 1.f, false, "EmmissiveStrength", PowerCurve(), kPowerDownTrackMember, kPowerDownDirectionMember,
                  "PowerDownTime__UpdateFunc", "PowerDownTime__FinishedFunc");
}
}  // namespace

VESKA_Head::VESKA_Head() {
    bCanEverTick = true;
    DefaultSceneRoot = CreateDefaultSubobject<SceneComponent>("DefaultSceneRoot");
    SetRootComponent(DefaultSceneRoot.Get());

    const Class* cls = VESKA_Head::StaticClass();
    StaticMeshComponent* mesh = CreateDefaultSubobject<StaticMeshComponent>("VESKA Head");
    HeadMesh = mesh;
    mesh->SetupAttachment(DefaultSceneRoot.Get());
    mesh->SetStaticMesh(GetUsedAsset<veska::StaticMesh>(cls, kHeadMesh));
    // The order matters: entry 0 is the slot that ReceiveBeginPlay replaces with the dynamic
    // instance, so swapping the two would put the glow on the wrong part of the mesh.
    mesh->OverrideMaterials = {GetUsedAsset<MaterialInstanceConstant>(cls, kFaceMaterial), GetUsedAsset<Material>(cls, kSecondMaterial)};
    mesh->CastShadow = false;
    mesh->bReceivesDecals = false;

    AudioComponent* audio = CreateDefaultSubobject<AudioComponent>("Audio");
    Audio = audio;
    audio->SetupAttachment(DefaultSceneRoot.Get());
    // Without this flag the component would take its attenuation from elsewhere and the two values
    // below would have no effect.
    audio->bOverrideAttenuation = true;
    // For a spherical shape the first extent is the radius: full volume up to 200 units, then a
    // fall over the next 1500, ending 1700 units from the head.
    audio->AttenuationOverrides.AttenuationShapeExtents = {200.f, 0.f, 0.f};
    audio->AttenuationOverrides.FalloffDistance = 1500.f;

    // Each head's timelines are made as the class's templates describe them.
    TimelineComponent* power = CreateDefaultSubobject<TimelineComponent>("PowerDownTime");
    PowerDownTime = power;
    SetUpPowerDownTime(*power);
    TimelineComponent* speak = CreateDefaultSubobject<TimelineComponent>("HeadSpeakLoop");
    HeadSpeakLoop = speak;
    SetUpSpeakLoop(*speak);
}

// ---- Begin play and tick ----

void VESKA_Head::ReceiveBeginPlay() {
    // Each head gets an instance of its own, so its glow does not show on other heads that share
    // the face material. Without a mesh the reference stays empty, SetGlow does nothing and Glow
    // returns 0.
    StaticMeshComponent* mesh = HeadMesh.Get();
    Veska_DefaultMat = mesh ? mesh->CreateDynamicMaterialInstance(0, GetUsedAsset<MaterialInstanceConstant>(VESKA_Head::StaticClass(), kFaceMaterial), Name())
                            : nullptr;
}

void VESKA_Head::ReceiveTick(float DeltaSeconds) { tickDeltaSeconds_ = DeltaSeconds; }

// ---- The glow ----

void VESKA_Head::SetGlow(float value) {
    if (MaterialInstanceDynamic* material = Veska_DefaultMat.Get()) material->SetScalarParameterValue(kGlowParameter, value);
}

// Reads the value back from the material, so it gives the last write of whichever timeline ran. A
// result of 0 can also be a real glow, as at the start of a power replay.
float VESKA_Head::Glow() const {
    const MaterialInstanceDynamic* material = Veska_DefaultMat.Get();
    return material ? material->GetScalarParameterValue(kGlowParameter) : 0.f;
}

// ---- Speaking ----

void VESKA_Head::PlayAudio(ObjectRef<SoundBase> VOAudio) {
    // Stored before the test, so an empty call also clears the previous line. Sound and pulse go
    // on untouched, but later updates of the loop then ask for a delay of 0, which is ignored
    // while the first delay is pending.
    voAudio_ = VOAudio;
    if (!voAudio_) return;
    if (AudioComponent* audio = Audio.Get()) {
        audio->SetSound(voAudio_);
        audio->Play(0.f);
    }
    // Stands outside the audio test, so a head without an audio component still pulses. Starting
    // from 0 puts the glow back to 0.06 wherever an earlier pulse had got to.
    if (TimelineComponent* loop = HeadSpeakLoop.Get()) loop->PlayFromStart();
}

void VESKA_Head::HeadSpeakLoop__UpdateFunc() {
    SetGlow(HeadSpeakLoop_EmissiveStrength);
    // Every update asks for the delay; while it is pending the engine ignores the request, so the
    // pulse ends with the first line's length even when a later line restarted it.
    const SoundBase* line = voAudio_.Get();
    // The identifier and this object mark the request as the same delay each time, which is how
    // the engine recognises a repeat. A line that is gone counts as 0 s and ends the pulse almost
    // at once.
    Delay(this, line ? line->GetDuration() : 0.f, {kSpeakDelayEnded, kSpeakDelayUUID, Name(kEventGraph), this});
}

void VESKA_Head::HeadSpeakLoop__FinishedFunc() { SetGlow(0.05f); }

void VESKA_Head::ExecuteUbergraph_VESKA_Head_2(int32_t EntryPoint) {
    if (EntryPoint != kSpeakDelayEnded) return;
    // The stop also ends the requests for a delay; a loop left running would ask for a new one on
    // its next update. A line of 3 s covers 7.5 pulses of 0.4 s, so the glow stops near the bottom
    // of the dip, at about 0.046.
    if (TimelineComponent* loop = HeadSpeakLoop.Get()) loop->Stop();
}

// ---- Power ----

void VESKA_Head::PlayPowerSound(int32_t usedAsset) {
    AudioComponent* audio = Audio.Get();
    // Only the sound is skipped here; the callers start the glow timeline all the same.
    if (!audio) return;
    audio->SetSound(GetUsedAsset<SoundWave>(VESKA_Head::StaticClass(), usedAsset));
    audio->Play(0.f);
}

void VESKA_Head::PowerUp() {
    PlayPowerSound(kPowerUpSound);
    // The replay jumps to the 1 s end of the curve first, so a call during a running replay begins
    // again at 0.0 instead of going on from the present glow.
    if (TimelineComponent* power = PowerDownTime.Get()) power->ReverseFromEnd();
}

// HeadSpeakLoop is not stopped here. A pulse still running keeps writing the same parameter during
// the replay, and the face shows whichever update came last in the frame.
void VESKA_Head::PowerDown() {
    PlayPowerSound(kPowerDownSound);
    if (TimelineComponent* power = PowerDownTime.Get()) power->ReverseFromEnd();
}

void VESKA_Head::PowerDownTime__UpdateFunc() { SetGlow(PowerDownTime_EmmissiveStrength); }

void VESKA_Head::PowerDownTime__FinishedFunc() {}

// ---- Leftovers of the overseer's cycle ----

void VESKA_Head::ProcessActiveState(float Delta) { CurrentActiveTime -= Delta; }

void VESKA_Head::ProcessStandbyState(float) {}

// ---- Registration ----

VESKA_IMPLEMENT_GAME_CLASS(VESKA_Head, "/Game/Blueprints/VESKA/VESKA_Head")

void VESKA_Head::RegisterReflection(ClassBuilder<VESKA_Head>& b) {
    using T = VESKA_Head;
    const uint64_t component = PropertyFlags::Component;
    const uint64_t timeline = PropertyFlags::BlueprintVisible | PropertyFlags::NativePublic;
    const uint64_t instance = PropertyFlags::EditAnywhere;
    const uint64_t defaults = PropertyFlags::EditDefaultsOnly;
    // The timeline outputs are registered under the same constants that SetUpTimeline receives.
    // This pairing lets the engine's write by name reach the C++ fields; with a mismatch the
    // update functions would keep sending an old value.
    b.Property("Audio", &T::Audio, component)
        .Property("VESKA Head", &T::HeadMesh, component)
        .Property("DefaultSceneRoot", &T::DefaultSceneRoot, component)
        .Property(kPowerDownTrackMember, &T::PowerDownTime_EmmissiveStrength, timeline)
        .Property(kPowerDownDirectionMember, &T::PowerDownTime__Direction, timeline)
        .Property("PowerDownTime", &T::PowerDownTime, timeline)
        .Property(kSpeakTrackMember, &T::HeadSpeakLoop_EmissiveStrength, timeline)
        .Property(kSpeakDirectionMember, &T::HeadSpeakLoop__Direction, timeline)
        .Property("HeadSpeakLoop", &T::HeadSpeakLoop, timeline)
        .Property("MinStandbyLength", &T::MinStandbyLength, instance)
        .Property("MaxStandbyLength", &T::MaxStandbyLength, instance)
        .Property("CurrentStandbyTime", &T::CurrentStandbyTime, defaults)
        .Property("CurrentState", &T::CurrentState, defaults)
        .Property("MinActiveTime", &T::MinActiveTime, instance)
        .Property("MaxActiveTime", &T::MaxActiveTime, instance)
        .Property("CurrentActiveTime", &T::CurrentActiveTime, defaults)
        .Property("CanDeactivate", &T::CanDeactivate, defaults)
        .Property("Veska_DefaultMat", &T::Veska_DefaultMat, defaults)
        .Property("PowerDownSound", &T::PowerDownSound, defaults)
        .Property("PowerUpSound", &T::PowerUpSound, defaults)
        .Property("K2Node_Event_DeltaSeconds", &T::tickDeltaSeconds_, PropertyFlags::Temporary)
        .Property("K2Node_CustomEvent_VO_Audio", &T::voAudio_, PropertyFlags::Temporary);

    const uint32_t call = FunctionFlags::Callable;
    // The timelines call these four by the strings given in SetUpSpeakLoop and SetUpPowerDownTime,
    // so a renamed handler has to change in both places.
    const uint32_t handler = FunctionFlags::BoundHandler;
    // Registered in name order, letters compared without regard to case.
    b.Function<&T::ExecuteUbergraph_VESKA_Head_2>(kEventGraph, {"EntryPoint"}, FunctionFlags::Public | FunctionFlags::Native | FunctionFlags::Final)
        .Function<&T::HeadSpeakLoop__FinishedFunc>("HeadSpeakLoop__FinishedFunc", {}, handler)
        .Function<&T::HeadSpeakLoop__UpdateFunc>("HeadSpeakLoop__UpdateFunc", {}, handler)
        .Function<&T::PlayAudio>("PlayAudio", {"VO Audio"}, call)
        .Function<&T::PowerDown>("PowerDown", {}, call)
        .Function<&T::PowerDownTime__FinishedFunc>("PowerDownTime__FinishedFunc", {}, handler)
        .Function<&T::PowerDownTime__UpdateFunc>("PowerDownTime__UpdateFunc", {}, handler)
        .Function<&T::PowerUp>("PowerUp", {}, call)
        .Function<&T::ProcessActiveState>("ProcessActiveState", {"Delta"}, call)
        .Function<&T::ProcessStandbyState>("ProcessStandbyState", {"Delta"}, call)
        .Function<&T::ReceiveBeginPlay>("ReceiveBeginPlay", {}, FunctionFlags::EngineEvent)
        .Function<&T::ReceiveTick>("ReceiveTick", {"DeltaSeconds"}, FunctionFlags::EngineEvent)
        .Function<&T::UserConstructionScript>("UserConstructionScript", {}, FunctionFlags::EngineEvent | FunctionFlags::BlueprintCallable);
}

// The five records stand in the order of the asset constants, 0 for the mesh to 4 for the power-up
// sound. A record inserted in between would shift the numbers after it.
void VESKA_Head::GetUsedAssetList(std::vector<DependencyRecord>& out) { AppendUsedAssets(out, {82, 83, 84, 85, 86}); }

void VESKA_Head::GetDependencyList(std::vector<DependencyRecord>& out) {
    GetUsedAssetList(out);
    AppendDependencies(out, {{10, Dep::Uses, Dep::Creates},
                             {87, Dep::Uses, Dep::Creates},
                             {24, Dep::Uses, Dep::Creates},
                             {89, Dep::Uses, Dep::Creates},
                             {11, Dep::Uses, 0},
                             {78, Dep::Uses, 0},
                             {88, Dep::Uses, 0},
                             {20, Dep::Uses, 0},
                             {62, Dep::Uses, 0},
                             {22, Dep::Type, 0},
                             {29, Dep::Type, 0},
                             {81, Dep::Type, 0},
                             {90, Dep::Type, 0}});
}

void VESKA_Head::InitializeClass(DynamicClass& cls) {
    // The templates are created with the class as their owner, not a head. A change to a curve or
    // length in the shared setup functions reaches them and the constructor's timelines alike.
    auto* speakTemplate = NewObject<TimelineComponent>(&cls, "HeadSpeakLoop_Template");
    SetUpSpeakLoop(*speakTemplate);
    cls.Timelines.push_back(speakTemplate);
    auto* powerTemplate = NewObject<TimelineComponent>(&cls, "PowerDownTime_Template");
    SetUpPowerDownTime(*powerTemplate);
    cls.Timelines.push_back(powerTemplate);
}

}  // namespace veska::game
