#pragma once
// Level sequences: an asset with a length, played by a sequence player that a placed
// LevelSequenceActor owns. The player advances in the world tick (last, after latent actions) at
// its play rate; a forward playback stops at the end, a reverse one (negative rate) at 0. Play at
// the end of a forward playback starts again from the start. Each start of a playback is in the
// event log ("sequence: play <actor>").
#include "engine/object/Delegate.h"
#include "engine/object/Registration.h"
#include "engine/world/Actor.h"

namespace veska {

class MovieSceneSequence : public Object {
    VESKA_CLASS(MovieSceneSequence, Object)

public:
    // Playback length in seconds.
    float Length = 0.f;
};

class LevelSequence : public MovieSceneSequence {
    VESKA_CLASS(LevelSequence, MovieSceneSequence)
};

struct MovieSceneSequencePlaybackSettings {
    int32_t LoopCount = 0;
    float PlayRate = 1.f;
    bool bRandomStartTime = false;
    float StartTime = 0.f;
    bool bRestoreState = false;
    static ScriptStruct* StaticStruct();
};

class MovieSceneSequencePlayer : public Object {
    VESKA_CLASS(MovieSceneSequencePlayer, Object)

public:
    ObjectRef<MovieSceneSequence> Sequence;
    float PlayRate = 1.f;
    float Position = 0.f;
    bool bIsPlaying = false;
    int32_t LoopCount = 0;  // extra loops; -1 loops forever
    MulticastDelegate OnPlay;
    MulticastDelegate OnStop;
    MulticastDelegate OnFinished;

    void Initialize(MovieSceneSequence* sequence, const MovieSceneSequencePlaybackSettings& settings);
    void Play();
    void PlayReverse();
    void Pause();
    void Stop();
    void SetPlaybackPosition(float NewPlaybackPosition);
    float GetPlaybackPosition() const { return Position; }
    float GetLength() const { return Sequence ? Sequence->Length : 0.f; }
    void SetPlayRate(float PlayRate);
    float GetPlayRate() const { return PlayRate; }
    bool IsPlaying() const { return bIsPlaying; }
    void Update(float DeltaSeconds);

private:
    int32_t loopsDone_ = 0;
};

class LevelSequencePlayer : public MovieSceneSequencePlayer {
    VESKA_CLASS(LevelSequencePlayer, MovieSceneSequencePlayer)
};

class LevelSequenceActor : public Actor {
    VESKA_CLASS(LevelSequenceActor, Actor)

public:
    LevelSequenceActor();
    ObjectRef<veska::LevelSequence> LevelSequence;
    MovieSceneSequencePlaybackSettings PlaybackSettings;
    bool bAutoPlay = false;
    ObjectRef<LevelSequencePlayer> SequencePlayer;

    ObjectRef<LevelSequencePlayer> GetSequencePlayer() const { return SequencePlayer; }
    void SetSequence(ObjectRef<veska::LevelSequence> InSequence);
    void BeginPlay() override;
};

}  // namespace veska
