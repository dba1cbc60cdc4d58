/*
 * Runs voice-over sequences and random barks through one switch of numbered entry points. Each
 * public event stores its arguments in members and enters the switch. A sequence goes from
 * StartSequence through PlaySequencer to PlayNextLine, whose latent wait comes back in at
 * ResumeAfterWait; that plays the next line or closes the sequence and rearms the bark timer. The
 * tick counts the barks down on its own and starts them through the same PlaySequence. All
 * sequences share the stored index and lines, so a new start overwrites what a pending wait will
 * use when it ends.
 */
#include "game/progress/DialogController.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/ScriptOps.h"
#include "engine/core/WrappingInt.h"
#include "engine/object/CallByName.h"
#include "engine/world/GameplayStatics.h"
#include "engine/world/SystemLibrary.h"
#include "game/hud/HUDWidget.h"
#include "game/module/GameTypes.h"
#include "game/overseer/VESKA_AI.h"
#include "game/terminals/NeighbourCalls.h"

namespace veska::game {

namespace {
// The one wait between lines: keyed by this id per controller, resumed at entry point 1.
constexpr int32_t kLineWaitUUID = 1579531534;
// Entry points are plain numbers because the latent wait calls the event graph by name and passes
// one. A number without a case falls to the switch's default and does nothing.
constexpr int32_t kLineWaitEnded = 1;
constexpr int32_t kPlaySequencer = 9;
constexpr int32_t kTick = 13;
constexpr int32_t kPlayVoiceOver = 28;
constexpr int32_t kPlaySequence = 30;

// A missing sound counts as 0 s, so a line without audio waits only for its own pause.
float DurationOf(const SoundCue* sound) { return sound ? sound->GetDuration() : 0.f; }
}  // namespace

DialogController::DialogController() {
    DefaultSceneRoot = CreateDefaultSubobject<SceneComponent>("DefaultSceneRoot");
    SetRootComponent(DefaultSceneRoot.Get());
    // Within this class the tick drives only the bark countdown; the lines of a sequence advance
    // through the latent wait.
    bCanEverTick = true;
}

void DialogController::PostLoadSubobjects() {
    Actor::PostLoadSubobjects();
    if (SceneComponent* root = DefaultSceneRoot.Get()) root->CreationMethod = EComponentCreationMethod::Native;
}

// ---- Events: each keeps its arguments and enters the event graph ----

void DialogController::PlaySequence(VO_Sequence InputVO) {
    // The parameter is already a copy, so moving from it leaves the caller's sequence intact, for
    // instance an entry of VoiceOverSequences or VO_Barks.
    requestedLines_ = std::move(InputVO);
    ExecuteUbergraph_DialogController_4(kPlaySequence);
}

void DialogController::PlayVoiceOver(int32_t VONumber) {
    // The number is stored unchecked; the range test happens in the event graph.
    requestedSequence_ = VONumber;
    ExecuteUbergraph_DialogController_4(kPlayVoiceOver);
}

void DialogController::PlaySequencer(int32_t VOIndex, VO_Sequence VOSequence) {
    lineIndex_ = VOIndex;
    // ResumeAfterWait passes playingSequence_ itself. Because the parameter is taken by value, the
    // lines are copied out before they are moved back in; a reference parameter would make this a
    // move onto itself.
    playingSequence_ = std::move(VOSequence);
    ExecuteUbergraph_DialogController_4(kPlaySequencer);
}

void DialogController::ReceiveTick(float DeltaSeconds) {
    tickDeltaSeconds_ = DeltaSeconds;
    ExecuteUbergraph_DialogController_4(kTick);
}

void DialogController::ExecuteUbergraph_DialogController_4(int32_t EntryPoint) {
    switch (EntryPoint) {
        case kLineWaitEnded: ResumeAfterWait(); break;
        case kPlaySequencer: PlayNextLine(); break;
        case kTick: CountDownBarks(); break;
        case kPlayVoiceOver:
            // A number outside the list (only by name) plays nothing.
            if (ArrayIsValidIndex(VoiceOverSequences, requestedSequence_))
                PlaySequence(VoiceOverSequences[static_cast<size_t>(requestedSequence_)]);
            break;
        case kPlaySequence: StartSequence(); break;
        default: break;
    }
}

// ---- Sequences ----

void DialogController::StartSequence() {
    // Raised before the first line, since playing that line may call the overseer's PlayVO
    // straight away. ResumeAfterWait lowers it after the last line.
    SetOverseerPlaying(true);
    PlaySequencer(0, requestedLines_);
    // After the first line's sound and subtitle, in the same frame.
    PlaySubtitleFade(true);
}

// Plays the line at lineIndex_ and books the resume. A sound of 2.5 s with a pause of 0.5 s sets
// lineDelay_ to 3.0, and the graph is entered again at kLineWaitEnded after that time. An empty
// sequence books its wait of 0 as well: without it ResumeAfterWait would not run, and the
// overseer's flag and the subtitle backing would stay up.
void DialogController::PlayNextLine() {
    // A sequence without lines (only by name) plays nothing and waits no time.
    if (!ArrayIsValidIndex(playingSequence_.VOSequence, lineIndex_)) lineDelay_ = 0.f;
    else PlaySequenceIndexer(playingSequence_, lineIndex_, lineDelay_);
    // A wait already pending keeps its time: a replacing sequence goes on when the old line's wait ends.
    Delay(this, lineDelay_, {kLineWaitEnded, kLineWaitUUID, Name("ExecuteUbergraph_DialogController_4"), this});
}

void DialogController::ResumeAfterWait() {
    // With three lines, the waits end with the index at 1, 2 and 3. The first two play a line; 3
    // is no longer below the length and closes the sequence.
    lineIndex_ = WrapAdd(lineIndex_, 1);
    if (lineIndex_ < ArrayLength(playingSequence_.VOSequence)) {
        PlaySequencer(lineIndex_, playingSequence_);
        return;
    }
    SetOverseerPlaying(false);
    PlaySubtitleFade(false);
    // The fresh draw replaces whatever was left of the countdown, so the gap before the next bark
    // is measured from the end of this sequence, whether or not it was itself a bark.
    GetRandomBarkWait(endWait_);
    RandomBarkTimer = endWait_;
}

// The flag is addressed by its name as a string, so the compiler will not notice if isPlayingVO is
// renamed in the overseer.
void DialogController::SetOverseerPlaying(bool playing) { SetMemberIfPresent(VeskaAI.Get(), "isPlayingVO", playing); }

void DialogController::PlaySubtitleFade(bool fadeIn) {
    HUDWidget* hud = HUDReference.Get();
    // Without a HUD the sequence still plays and keeps its timing; only the subtitles and their
    // fades are left out.
    if (!hud) return;
    hud->PlayAnimation(fadeIn ? hud->Subtitle_FadeIn : hud->Subtitle_FadeOut, 0.f, 1, EUMGSequencePlayMode::Forward, 1.f);
}

// Plays one line and hands its wait back to PlayNextLine, which has already checked the index.
// Other callers must pass a valid one themselves.
void DialogController::PlaySequenceIndexer(VO_Sequence VOSequence, int32_t Index, float& Delay) {
    float postDelay = 0.f;
    PlayVOData(ArrayGet(VOSequence.VOSequence, Index), postDelay);
    Delay = postDelay;
}

// ---- One line ----

void DialogController::PlayVOData(VO_Data VOData, float& PostDelay) {
    // Stays 0 when no sound is set. In the new way, a head cue of 4 s with an echo of 5 s and a
    // pause of 1 s gives a wait of 6 s, not 10; with an echo of 3 s it gives 4 s, although the
    // head cue is longer.
    float duration = 0.f;
    if (!UseNewVOSystem) {
        if (VOData.VOAudio) PlayAudio(VOData.VOAudio, duration);
    } else {
        if (SoundCue* head = VOData.VOAudioData.HeadAudio.Get()) {
            // The call by name hands back no length here, so the duration is read from the cue
            // itself.
            CallByName(VeskaAI.Get(), "PlayVO", Arg("VO", head));
            duration = DurationOf(head);
        }
        // The echo's length replaces the head audio's.
        if (VOData.VOAudioData.Echo) PlayAudio(VOData.VOAudioData.Echo, duration);
    }
    // The subtitle gets the length of the sound alone. DelayTillNext only puts off the next line.
    if (HUDWidget* hud = HUDReference.Get()) hud->ShowSubtitle(Text::AsCultureInvariant(VOData.VOText), duration);
    PostDelay = duration + VOData.DelayTillNext;
}

void DialogController::PlayAudio(ObjectRef<SoundCue> VOSound, float& VODuration) {
    if (!VOSound) {
        // Written explicitly, so that the caller's variable does not keep an earlier length.
        VODuration = 0.f;
        return;
    }
    PlaySound2D(this, VOSound.Get(), 1.f, 1.f, 0.f, nullptr);
    VODuration = DurationOf(VOSound.Get());
}

// ---- Lengths ----

void DialogController::GetVOLength(VO_Data VO, float& Duration) { Duration = DurationOf(VO.VOAudio.Get()) + VO.DelayTillNext; }

void DialogController::GetSequenceLength(int32_t SequenceNo, float& TotalTime) {
    // Only the old way's sound counts; a number outside the list gives the bare second. The lines
    // are summed first and the second added once at the end, so the float rounds as the sum does.
    float lines = 0.f;
    if (const VO_Sequence* sequence = ArrayIsValidIndex(VoiceOverSequences, SequenceNo) ? &VoiceOverSequences[static_cast<size_t>(SequenceNo)] : nullptr)
        for (const VO_Data& line : sequence->VOSequence) {
            float length = 0.f;
            GetVOLength(line, length);
            lines += length;
        }
    // Two lines of 2.0 s plus 0.5 s and 3.0 s plus no pause add up to 5.5 s and give 6.5 s.
    TotalTime = 1.f + lines;
}

// Shows a text without any sound and leaves the running sequence, its index and its wait
// untouched.
void DialogController::ShowSubtitles(const Text& SubtitleText, float Duration) {
    if (HUDWidget* hud = HUDReference.Get()) hud->ShowSubtitle(SubtitleText, Duration);
}

// ---- Barks ----

void DialogController::CountDownBarks() {
    if (!AllowBarks) return;
    RandomBarkTimer -= tickDeltaSeconds_;
    if (RandomBarkTimer > 0.f) return;
    // The positions are filled in when the first bark falls due, not at the start, so they reflect
    // VO_Barks as it is at that moment.
    if (InitialBarkGeneration) GenerateAvailableIndexes();
    if (AvailableIndexes.empty()) {
        // Used up for good: the list is never refilled.
        AllowBarks = false;
        return;
    }
    GetRandomBarkVO(chosenBark_);
    // Removal goes by value: chosenBark_ is a position in VO_Barks, not a place in
    // AvailableIndexes. If the list holds 0, 2 and 5 and the draw hits place 1, the value 2 is
    // removed and VO_Barks[2] plays.
    ArrayRemoveItem(AvailableIndexes, chosenBark_);
    // A position outside VO_Barks (placed by hand) plays nothing.
    if (ArrayIsValidIndex(VO_Barks, chosenBark_)) PlaySequence(VO_Barks[static_cast<size_t>(chosenBark_)]);
    // Rearmed as soon as the bark starts, since the timer has run out and the next tick would
    // otherwise draw another. ResumeAfterWait draws again when the sequence ends.
    GetRandomBarkWait(barkWait_);
    RandomBarkTimer = barkWait_;
}

void DialogController::GenerateAvailableIndexes() {
    for (int32_t i = 0; i < ArrayLength(VO_Barks); ++i) {
        AvailableIndexes.push_back(i);
        // Cleared inside the loop, so an empty VO_Barks leaves the flag set. CountDownBarks then
        // turns barks off, but if they are allowed again after the list has been filled, the
        // positions are still generated.
        InitialBarkGeneration = false;
    }
}

void DialogController::GetRandomBarkVO(int32_t& VOIndex) {
    const int32_t count = ArrayLength(AvailableIndexes);
    const float r = GlobalRandom().FRand();
    // Scaling and truncating gives each place an equal share: with 4 left and r at 0.6, 2.4
    // becomes place 2. The min keeps a draw of exactly 1 on the last place instead of one past it.
    const int32_t position = count < 1 ? 0 : std::min(count - 1, static_cast<int32_t>(r * static_cast<float>(count)));
    // With none left (only by name) the engine's array error and 0.
    VOIndex = ArrayGet(AvailableIndexes, position);
}

void DialogController::GetRandomBarkWait(float& WaitDuration) {
    // Linear between the two bounds: 20 and 60 with a draw of 0.25 give 30 s. With both at their
    // default of 0 the wait is 0, and the next bark is due on the following tick.
    WaitDuration = Barks_MinWaitTime + (Barks_MaxWaitTime - Barks_MinWaitTime) * GlobalRandom().FRand();
}

// Stops further barks only. A line already playing, its pending wait and the remaining positions
// stay as they are.
void DialogController::ClearSequences() { AllowBarks = false; }

// ---- Registration ----

VESKA_IMPLEMENT_GAME_CLASS(DialogController, "/Game/Blueprints/AudioSystem/DialogController")

// The parent, the root component, the voice-over structs, the libraries of the lines, waits and
// draws, the cue class, and the overseer and the HUD.
void DialogController::GetDependencyList(std::vector<DependencyRecord>& out) {
    AppendDependencies(out, {{22, Dep::Type, 0}, {10, Dep::Uses, Dep::Creates}, {77, Dep::Type, 0}, {70, Dep::Type, 0}, {79, Dep::Type, 0},
                             {15, Dep::Uses, 0}, {20, Dep::Uses, 0},             {61, Dep::Uses, 0}, {21, Dep::Uses, 0}, {62, Dep::Type, 0},
                             {11, Dep::Uses, 0}, {73, Dep::Uses, 0},             {32, Dep::Uses, 0}});
}

void DialogController::RegisterReflection(ClassBuilder<DialogController>& b) {
    using T = DialogController;
    const uint64_t placed = PropertyFlags::EditAnywhere;
    const uint64_t fixed = PropertyFlags::EditDefaultsOnly;
    const uint64_t temp = PropertyFlags::Temporary;
    // Some registered names differ from the C++ members, such as "VESKA AI" with a space for
    // VeskaAI, so a lookup by name needs the spelling used here.
    b.Property("DefaultSceneRoot", &T::DefaultSceneRoot, PropertyFlags::Component)
        .Property("Voice Over Sequences", &T::VoiceOverSequences, placed)
        .Property("VESKA AI", &T::VeskaAI, PropertyFlags::EditInstanceOnly)
        .Property("HUD Reference", &T::HUDReference, PropertyFlags::EditAnywhere | PropertyFlags::ExportObject | PropertyFlags::InstancedReference)
        .Property("RandomBarkTimer", &T::RandomBarkTimer, fixed)
        .Property("AllowBarks", &T::AllowBarks, placed)
        .Property("VO_Barks", &T::VO_Barks, placed)
        .Property("Barks_MinWaitTime", &T::Barks_MinWaitTime, placed)
        .Property("Barks_MaxWaitTime", &T::Barks_MaxWaitTime, placed)
        .Property("UseNewVOSystem", &T::UseNewVOSystem, placed)
        .Property("AvailableIndexes", &T::AvailableIndexes, placed)
        .Property("InitialBarkGeneration", &T::InitialBarkGeneration, fixed)
        .Property("K2Node_CustomEvent_VO_Index", &T::lineIndex_, temp)
        .Property("K2Node_CustomEvent_VO_Sequence", &T::playingSequence_, temp)
        .Property("CallFunc_PlaySequenceIndexer_Delay", &T::lineDelay_, temp)
        .Property("K2Node_Event_DeltaSeconds", &T::tickDeltaSeconds_, temp)
        .Property("CallFunc_GetRandomBarkVO_VO_Index", &T::chosenBark_, temp)
        .Property("CallFunc_GetRandomBarkWait_WaitDuration", &T::endWait_, temp)
        .Property("CallFunc_GetRandomBarkWait_WaitDuration2", &T::barkWait_, temp)
        .Property("K2Node_CustomEvent_VO_Number", &T::requestedSequence_, temp)
        .Property("K2Node_CustomEvent_InputVO", &T::requestedLines_, temp);

    // In the order of the virtual slots, then the engine events and the event graph.
    const uint32_t call = FunctionFlags::Callable;
    // ExecuteUbergraph_DialogController_4 must stay registered under exactly this name: the wait
    // booked in PlayNextLine calls it by that string, and sequences would stop after their first
    // line if the two differed.
    b.Function<&T::PlaySequence>("PlaySequence", {"InputVO"}, call)
        .Function<&T::PlayVoiceOver>("Play VoiceOver", {"VO Number"}, call)
        .Function<&T::PlaySequencer>("PlaySequencer", {"VO Index", "VO Sequence"}, call)
        .Function<&T::PlayAudio>("PlayAudio", {"VO Sound", "VO Duration"}, call)
        .Function<&T::PlaySequenceIndexer>("PlaySequenceIndexer", {"VO Sequence", "Index", "Delay"}, call)
        .Function<&T::PlayVOData>("PlayVOData", {"VO Data", "Post Delay"}, call)
        .Function<&T::GetSequenceLength>("GetSequenceLength", {"SequenceNo", "TotalTime"}, call)
        .Function<&T::GetVOLength>("GetVOLength", {"VO", "Duration"}, call)
        .Function<&T::ShowSubtitles>("ShowSubtitles", {"SubtitleText", "Duration"}, call)
        .Function<&T::GetRandomBarkWait>("GetRandomBarkWait", {"WaitDuration"}, call)
        .Function<&T::GetRandomBarkVO>("GetRandomBarkVO", {"VO Index"}, call)
        .Function<&T::GenerateAvailableIndexes>("GenerateAvailableIndexes", {}, call)
        .Function<&T::ClearSequences>("ClearSequences", {}, call)
        .Function<&T::ReceiveBeginPlay>("ReceiveBeginPlay", {}, FunctionFlags::EngineEvent)
        .Function<&T::UserConstructionScript>("UserConstructionScript", {}, FunctionFlags::EngineEvent | FunctionFlags::BlueprintCallable)
        .Function<&T::ReceiveTick>("ReceiveTick", {"DeltaSeconds"}, FunctionFlags::EngineEvent)
        .Function<&T::ExecuteUbergraph_DialogController_4>("ExecuteUbergraph_DialogController_4", {"EntryPoint"},
                                                           FunctionFlags::Public | FunctionFlags::Native | FunctionFlags::Final);
}

void DialogController::InitializeClass(DynamicClass& cls) {
    // The voice-over structs are found by object path, so these strings must change along with the
    // paths; the two classes below come from StaticClass.
    for (const char* type : {"/Game/Blueprints/AudioSystem/VO_Sequence.VO_Sequence", "/Game/Blueprints/AudioSystem/VO_Data.VO_Data",
                             "/Game/Blueprints/AudioSystem/VO_Audio.VO_Audio"})
        cls.ReferencedConvertedFields.push_back(FindDeferredObjectByPath(type));
    cls.ReferencedConvertedFields.push_back(HUDWidget::StaticClass());
    cls.ReferencedConvertedFields.push_back(VESKA_AI::StaticClass());
}

}  // namespace veska::game
