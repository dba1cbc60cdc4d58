#pragma once
// Timelines: a playback position over a set length, float tracks evaluated from curves, and the
// owner's update and finished functions called by name.
//
// Each update first writes every track's value into its owner member (by registered name) and the
// direction into the direction member, then calls the update function. An update happens on every
// advance while playing and at once when a playback starts from either end (PlayFromStart,
// ReverseFromEnd). A non-looping playback that runs out at either end stops there and calls the
// finished function after that last update; a looping one wraps and never finishes; Stop ends a
// playback without the finished call. The world advances timelines after the timers, and not while
// the game is paused.
#include <vector>

#include "engine/object/Curve.h"
#include "engine/world/ActorComponent.h"

namespace veska {

enum class ETimelineLengthMode : uint8_t { TimelineLength = 0, LastKeyFrame = 1 };
Enum* StaticEnumOf(ETimelineLengthMode);

class TimelineComponent : public ActorComponent {
    VESKA_CLASS(TimelineComponent, ActorComponent)

public:
    TimelineComponent();

    struct FloatTrack {
        Name trackName;
        ObjectRef<CurveFloat> curve;  // the asset, when the track uses one
        FloatCurve ownCurve;          // else the track's own keys
        Name propertyName;            // the owner member that receives the value
        float Evaluate(float time) const { return curve ? curve->GetFloatValue(time) : ownCurve.Eval(time); }
    };

    // ---- Set-up (what the class's timeline template describes) ----
    void AddFloatTrack(Name trackName, const FloatCurve& curve, Name propertyName);
    void AddFloatTrack(Name trackName, CurveFloat* curve, Name propertyName);
    void SetTimelineLength(float NewLength) { Length = NewLength; }
    void SetTimelineLengthMode(ETimelineLengthMode NewLengthMode) { LengthMode = NewLengthMode; }
    void SetLooping(bool bNewLooping) { bLooping = bNewLooping; }
    void SetPlayRate(float NewRate) { PlayRate = NewRate; }
    void SetUpdateFunction(Name functionName) { UpdateFunctionName = functionName; }
    void SetFinishedFunction(Name functionName) { FinishedFunctionName = functionName; }
    void SetDirectionPropertyName(Name propertyName) { DirectionPropertyName = propertyName; }
    // Starts playing when the owner begins play.
    bool bAutoPlay = false;

    // ---- Playback ----
    void Play();
    void PlayFromStart();
    void Reverse();
    void ReverseFromEnd();
    void Stop();
    void SetNewTime(float NewTime);
    void SetPlaybackPosition(float NewPosition, bool bFireEvents, bool bFireUpdate);
    bool IsPlaying() const { return bPlaying; }
    bool IsReversing() const { return bPlaying && bReversePlayback; }
    bool IsLooping() const { return bLooping; }
    float GetPlaybackPosition() const { return Position; }
    float GetPlayRate() const { return PlayRate; }
    // The length playback runs to: the set length, or the last key's time in last-key mode.
    float GetTimelineLength() const;
    float GetTrackValue(Name trackName) const;

    void BeginPlay() override;
    // Called by the world's timeline phase.
    void TickTimeline(float DeltaTime);

    float Length = 5.f;
    ETimelineLengthMode LengthMode = ETimelineLengthMode::TimelineLength;
    bool bLooping = false;
    bool bReversePlayback = false;
    bool bPlaying = false;
    float PlayRate = 1.f;
    float Position = 0.f;
    Name UpdateFunctionName;
    Name FinishedFunctionName;
    Name DirectionPropertyName;
    std::vector<FloatTrack> FloatTracks;

private:
    void WriteOutputs();
    void CallOwner(Name function);
};

}  // namespace veska
