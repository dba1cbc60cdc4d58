/*
 * Runs timed playback of level sequences: a player moves one Position along the asset's length,
 * and an actor owns that player and sets it up. The actor's BeginPlay copies the asset and
 * settings into the player, registers it with the world and optionally starts it. After that,
 * Update does the work frame by frame, looping or finishing according to the sign of PlayRate and
 * the loop counter. Play, Pause and Stop only change the state that Update reads, and listeners
 * hear of starts, stops and natural ends through three separate delegates. The remaining code
 * publishes these members by name to the reflection system.
 */
#include "engine/world/LevelSequence.h"

#include "engine/core/EventLog.h"
#include "engine/world/World.h"

namespace veska {

VESKA_IMPLEMENT_CLASS(MovieSceneSequence, "/Script/MovieScene", "MovieSceneSequence", "Engine", ClassFlags::Abstract)
void MovieSceneSequence::RegisterReflection(ClassBuilder<MovieSceneSequence>& b) {
    b.Property("Length", &MovieSceneSequence::Length, PropertyFlags::EditAnywhere);
}

VESKA_IMPLEMENT_CLASS(LevelSequence, "/Script/LevelSequence", "LevelSequence", "Engine", 0)
void LevelSequence::RegisterReflection(ClassBuilder<LevelSequence>&) {}

ScriptStruct* MovieSceneSequencePlaybackSettings::StaticStruct() {
    // The function-local static makes the struct registration run on the first call only; later
    // calls return the same pointer.
    static ScriptStruct* s = FindOrCreateStruct("/Script/MovieScene", "MovieSceneSequencePlaybackSettings",
                                                MakeStructOps<MovieSceneSequencePlaybackSettings>(true, false), [](ScriptStruct& st) {
        const uint64_t f = PropertyFlags::EditAnywhere;
        StructBuilder<MovieSceneSequencePlaybackSettings>(st)
            .Property("LoopCount", &MovieSceneSequencePlaybackSettings::LoopCount, f)
            .Property("PlayRate", &MovieSceneSequencePlaybackSettings::PlayRate, f)
            .Property("bRandomStartTime", &MovieSceneSequencePlaybackSettings::bRandomStartTime, f)
            .Property("StartTime", &MovieSceneSequencePlaybackSettings::StartTime, f)
            .Property("bRestoreState", &MovieSceneSequencePlaybackSettings::bRestoreState, f);
    });
    return s;
}

// Resets rate, loops and position from the settings but leaves bIsPlaying alone, so a player that
// is running carries on from StartTime in the new sequence. It must run before Play, or it would
// overwrite the start position Play has chosen.
void MovieSceneSequencePlayer::Initialize(MovieSceneSequence* sequence, const MovieSceneSequencePlaybackSettings& settings) {
    Sequence = sequence;
    PlayRate = settings.PlayRate;
    LoopCount = settings.LoopCount;
    Position = settings.StartTime;
}

void MovieSceneSequencePlayer::Play() {
    // A call while playing changes nothing: no rewind, no fresh loop count and no second OnPlay.
    if (bIsPlaying) return;
    const float length = GetLength();
    // A playback that already stands at its far end would finish on its first Update, so it is
    // moved to the opposite end first. With length 10, forward from 10 starts at 0, and reverse
    // from 0 starts at 10. Any position in between is kept, which is how Play resumes after Pause.
    if (PlayRate >= 0.f && Position >= length) Position = 0.f;
    if (PlayRate < 0.f && Position <= 0.f) Position = length;
    // Loops are counted per start, so resuming after Pause grants the full LoopCount again.
    loopsDone_ = 0;
    // Set before the broadcast, so an OnPlay listener sees a running player and can pause or stop
    // it.
    bIsPlaying = true;
    // Named by the placed actor that owns the player, as level designers know it.
    const Object* owner = FindOuterOfClass(LevelSequenceActor::StaticClass());
    events::Record("sequence", "play " + (owner ? owner : this)->GetName());
    OnPlay.Broadcast();
}

// Negates only a positive rate, so repeated calls do not flip the direction back. On a running
// player, Play returns at once and the playback simply turns round where it is. The rate stays
// negative afterwards, so a later plain Play also runs backwards until SetPlayRate changes it.
void MovieSceneSequencePlayer::PlayReverse() {
    if (PlayRate > 0.f) PlayRate = -PlayRate;
    Play();
}

// Keeps Position and raises no event.
void MovieSceneSequencePlayer::Pause() { bIsPlaying = false; }

// Rewinds to where the current direction begins: the full length for a negative rate, otherwise 0.
// OnStop fires only if the player was running, so Stop after Pause rewinds silently. The state is
// settled before the broadcast, so a listener may call Play from it.
void MovieSceneSequencePlayer::Stop() {
    const bool wasPlaying = bIsPlaying;
    bIsPlaying = false;
    Position = PlayRate < 0.f ? GetLength() : 0.f;
    if (wasPlaying) OnStop.Broadcast();
}

// Without a sequence the length is 0, so every position clamps to 0. Moving to the end does not
// finish a playback by itself; the next Update detects that.
void MovieSceneSequencePlayer::SetPlaybackPosition(float NewPlaybackPosition) { Position = Clamp(NewPlaybackPosition, 0.f, GetLength()); }

void MovieSceneSequencePlayer::SetPlayRate(float InPlayRate) { PlayRate = InPlayRate; }

void MovieSceneSequencePlayer::Update(float DeltaSeconds) {
    if (!bIsPlaying) return;
    const float length = GetLength();
    Position += DeltaSeconds * PlayRate;
    // Reaching the end exactly counts as past it. A zero rate is tested as forward.
    const bool pastEnd = PlayRate >= 0.f ? Position >= length : Position <= 0.f;
    if (!pastEnd) return;
    // LoopCount counts repeats after the first pass, so 2 plays three times; a negative value
    // never runs out.
    if (LoopCount < 0 || loopsDone_ < LoopCount) {
        ++loopsDone_;
        // The overshoot is carried into the next pass to keep loops in time: with length 5, 4.9
        // plus 0.2 gives 5.1 and continues at 0.1, while in reverse -0.1 continues at 4.9. A zero
        // length stays at 0 and uses up one loop per update.
        Position = length > 0.f ? (PlayRate >= 0.f ? Position - length : Position + length) : 0.f;
        return;
    }
    // Parks exactly on the end, which Play recognises as a reason to start over. A natural end
    // raises OnFinished, not OnStop.
    Position = PlayRate >= 0.f ? length : 0.f;
    bIsPlaying = false;
    OnFinished.Broadcast();
}

VESKA_IMPLEMENT_CLASS(MovieSceneSequencePlayer, "/Script/MovieScene", "MovieSceneSequencePlayer", "Engine", 0)
void MovieSceneSequencePlayer::RegisterReflection(ClassBuilder<MovieSceneSequencePlayer>& b) {
    const uint64_t assignable = PropertyFlags::BlueprintAssignable | PropertyFlags::BlueprintVisible | PropertyFlags::NativePublic;
    b.Property("Sequence", &MovieSceneSequencePlayer::Sequence, PropertyFlags::Transient)
        .Property("OnPlay", &MovieSceneSequencePlayer::OnPlay, assignable)
        .Property("OnStop", &MovieSceneSequencePlayer::OnStop, assignable)
        .Property("OnFinished", &MovieSceneSequencePlayer::OnFinished, assignable);
    const uint32_t call = FunctionFlags::Callable;
    const uint32_t pure = call | FunctionFlags::BlueprintPure;
    b.Function<&MovieSceneSequencePlayer::GetLength>("GetLength", {}, pure)
        .Function<&MovieSceneSequencePlayer::GetPlaybackPosition>("GetPlaybackPosition", {}, pure)
        .Function<&MovieSceneSequencePlayer::GetPlayRate>("GetPlayRate", {}, pure)
        .Function<&MovieSceneSequencePlayer::IsPlaying>("IsPlaying", {}, pure)
        .Function<&MovieSceneSequencePlayer::Pause>("Pause", {}, call)
        .Function<&MovieSceneSequencePlayer::Play>("Play", {}, call)
        .Function<&MovieSceneSequencePlayer::PlayReverse>("PlayReverse", {}, call)
        .Function<&MovieSceneSequencePlayer::SetPlaybackPosition>("SetPlaybackPosition", {"NewPlaybackPosition"}, call)
        .Function<&MovieSceneSequencePlayer::SetPlayRate>("SetPlayRate", {"PlayRate"}, call)
        .Function<&MovieSceneSequencePlayer::Stop>("Stop", {}, call);
}

VESKA_IMPLEMENT_CLASS(LevelSequencePlayer, "/Script/LevelSequence", "LevelSequencePlayer", "Engine", 0)
void LevelSequencePlayer::RegisterReflection(ClassBuilder<LevelSequencePlayer>&) {}

LevelSequenceActor::LevelSequenceActor() {
    SetRootComponent(CreateDefaultSubobject<SceneComponent>("SceneComponent"));
    // The class default object gets no player, which is why the other methods test SequencePlayer
    // first. The actor is the player's outer, and Play finds it there to name the log entry.
    if (!IsDefaultObject()) SequencePlayer = NewObject<LevelSequencePlayer>(this, "AnimationPlayer");
}

void LevelSequenceActor::SetSequence(ObjectRef<veska::LevelSequence> InSequence) {
    LevelSequence = InSequence;
    if (SequencePlayer) SequencePlayer->Initialize(InSequence.Get(), PlaybackSettings);
}

void LevelSequenceActor::BeginPlay() {
    if (SequencePlayer) {
        // Initialized here because the sequence and settings may have been set after the
        // constructor ran. Play comes last, since Initialize resets the position; it still
        // precedes the base BeginPlay, so OnPlay fires before that.
        SequencePlayer->Initialize(LevelSequence.Get(), PlaybackSettings);
        if (World* world = GetWorld()) world->RegisterSequencePlayer(SequencePlayer.Get());
        if (bAutoPlay) SequencePlayer->Play();
    }
    Actor::BeginPlay();
}

VESKA_IMPLEMENT_CLASS(LevelSequenceActor, "/Script/LevelSequence", "LevelSequenceActor", "Engine", ClassFlags::HasInstancedReference)
void LevelSequenceActor::RegisterReflection(ClassBuilder<LevelSequenceActor>& b) {
    b.Property("LevelSequence", &LevelSequenceActor::LevelSequence, PropertyFlags::EditAnywhere)
        .Property("PlaybackSettings", &LevelSequenceActor::PlaybackSettings, PropertyFlags::EditAnywhere)
        .Property("bAutoPlay", &LevelSequenceActor::bAutoPlay, PropertyFlags::EditAnywhere)
        .Property("SequencePlayer", &LevelSequenceActor::SequencePlayer, PropertyFlags::BlueprintVisible | PropertyFlags::BlueprintReadOnly | PropertyFlags::Transient);
    b.Function<&LevelSequenceActor::GetSequencePlayer>("GetSequencePlayer", {}, FunctionFlags::Callable | FunctionFlags::BlueprintPure)
        .Function<&LevelSequenceActor::SetSequence>("SetSequence", {"InSequence"}, FunctionFlags::Callable);
}

}  // namespace veska
