/*
 * Advances a playback position and pushes the results into the owning actor by name. TickTimeline
 * computes the new position, and SetPlaybackPosition stores it, writes the outputs and then calls
 * the update function, so the owner's handler sees values that match the position. Seeking and
 * starting from either end go through the same path. Play, Reverse and Stop only change flags, and
 * take effect at the next tick.
 */
#include "engine/world/TimelineComponent.h"

#include <cmath>

#include "engine/object/CallByName.h"
#include "engine/object/Class.h"
#include "engine/world/Actor.h"

namespace veska {

// TL_MAX is registered for lookups by name or value but has no counterpart in the C++ enum.
Enum* StaticEnumOf(ETimelineLengthMode) {
    return FindOrCreateEnum("/Script/Engine", "ETimelineLengthMode", [](Enum& e) {
        e.SetEnums({{"TL_TimelineLength", 0}, {"TL_LastKeyFrame", 1}, {"TL_MAX", 2}});
    });
}

TimelineComponent::TimelineComponent() { bAutoActivate = true; }

// The null asset makes FloatTrack::Evaluate use the copied keys; the other overload leaves the
// keys empty and relies on the asset.
void TimelineComponent::AddFloatTrack(Name trackName, const FloatCurve& curve, Name propertyName) {
    FloatTracks.push_back({trackName, nullptr, curve, propertyName});
}

void TimelineComponent::AddFloatTrack(Name trackName, CurveFloat* curve, Name propertyName) {
    FloatTracks.push_back({trackName, curve, {}, propertyName});
}

// In last-key mode the length is the latest end time over all tracks, each read from the same
// source Evaluate uses. Tracks ending at 2 and 3.5 give 3.5. The search starts at 0, so without
// tracks the length is 0.
float TimelineComponent::GetTimelineLength() const {
    if (LengthMode == ETimelineLengthMode::TimelineLength) return Length;
    float last = 0.f;
    for (const FloatTrack& t : FloatTracks) {
        float lo, hi;
        if (t.curve) t.curve->Curve.GetTimeRange(lo, hi);
        else t.ownCurve.GetTimeRange(lo, hi);
        last = std::max(last, hi);
    }
    return last;
}

// Evaluates at the current position whether or not the timeline is playing. The first track of
// that name wins, and an unknown name gives 0.
float TimelineComponent::GetTrackValue(Name trackName) const {
    for (const FloatTrack& t : FloatTracks)
        if (t.trackName == trackName) return t.Evaluate(Position);
    return 0.f;
}

// Resumes from the current position, with no immediate update.
void TimelineComponent::Play() {
    bReversePlayback = false;
    bPlaying = true;
}

void TimelineComponent::PlayFromStart() {
    SetPlaybackPosition(0.f, false, true);
    Play();
}

void TimelineComponent::Reverse() {
    bReversePlayback = true;
    bPlaying = true;
}

void TimelineComponent::ReverseFromEnd() {
    // The direction written by the immediate update is already the reverse one.
    bReversePlayback = true;
    SetPlaybackPosition(GetTimelineLength(), false, true);
    Reverse();
}

void TimelineComponent::Stop() { bPlaying = false; }

// Seeks without touching the playing flag or the direction: a stopped timeline updates once and
// stays stopped.
void TimelineComponent::SetNewTime(float NewTime) { SetPlaybackPosition(NewTime, false, true); }

// Stores the position as given, with no clamping or wrapping; TickTimeline does that before
// calling. Outputs must be written before the update call, or the handler would read the previous
// values.
void TimelineComponent::SetPlaybackPosition(float NewPosition, bool, bool bFireUpdate) {
    Position = NewPosition;
    WriteOutputs();
    if (bFireUpdate) CallOwner(UpdateFunctionName);
}

// Members are looked up by name on each write. A track with no property name, an unknown member or
// one that does not give a float pointer is skipped, and the other tracks are still written.
void TimelineComponent::WriteOutputs() {
    Actor* owner = GetOwner();
    if (!owner) return;
    for (const FloatTrack& t : FloatTracks) {
        if (t.propertyName.IsNone()) continue;
        if (Property* p = owner->FindProperty(t.propertyName))
            if (float* value = p->ValuePtrAs<float>(owner)) *value = t.Evaluate(Position);
    }
    if (!DirectionPropertyName.IsNone())
        if (Property* p = owner->FindProperty(DirectionPropertyName)) {
            const ETimelineDirection dir = bReversePlayback ? ETimelineDirection::Backward : ETimelineDirection::Forward;
            // The direction member may be declared as the enum or as a plain byte, so the second
            // form is tried when the first gives no pointer.
            if (auto* asEnum = p->ValuePtrAs<ETimelineDirection>(owner)) *asEnum = dir;
            else if (auto* asByte = p->ValuePtrAs<uint8_t>(owner)) *asByte = static_cast<uint8_t>(dir);
        }
}

void TimelineComponent::CallOwner(Name function) {
    if (function.IsNone()) return;
    Actor* owner = GetOwner();
    if (!owner) return;
    CallEventIfImplemented(owner, function);
}

void TimelineComponent::BeginPlay() {
    ActorComponent::BeginPlay();
    if (bAutoPlay) Play();
}

void TimelineComponent::TickTimeline(float DeltaTime) {
    // A zero step returns early, so it causes no update call either.
    if (!bPlaying || DeltaTime == 0.f) return;
    const float length = GetTimelineLength();
    // Reverse playback flips the sign: a DeltaTime of 0.5 at rate 2 moves the position by -1.
    const float step = DeltaTime * PlayRate * (bReversePlayback ? -1.f : 1.f);
    float newPosition = Position + step;
    bool finished = false;
    if (bLooping) {
        if (length > 0.f) {
            // Wraps and keeps the overshoot, so loops do not drift. With length 5, 5.25 becomes
            // 0.25. fmod keeps the sign of its first argument, so in reverse -0.25 stays -0.25 and
            // the next line lifts it to 4.75.
            newPosition = std::fmod(newPosition, length);
            if (newPosition < 0.f) newPosition += length;
        } else {
            // With a length of zero there is nothing to wrap over, and fmod by zero would give
            // NaN.
            newPosition = 0.f;
        }
    } else if (!bReversePlayback && newPosition >= length) {
        newPosition = length;
        finished = true;
    } else if (bReversePlayback && newPosition <= 0.f) {
        newPosition = 0.f;
        finished = true;
    }
    // Cleared before the calls below, so that both handlers see the timeline as stopped and a
    // restart made from the finished function is not undone afterwards.
    if (finished) bPlaying = false;
    SetPlaybackPosition(newPosition, true, true);
    if (finished) CallOwner(FinishedFunctionName);
}

VESKA_IMPLEMENT_CLASS(TimelineComponent, "/Script/Engine", "TimelineComponent", "Engine", ClassFlags::HasInstancedReference)
void TimelineComponent::RegisterReflection(ClassBuilder<TimelineComponent>& b) {
    // Only the set-up values are registered as properties; playback state such as the position is
    // reached through the functions below.
    b.Property("bAutoPlay", &TimelineComponent::bAutoPlay, PropertyFlags::EditAnywhere)
        .Property("Length", &TimelineComponent::Length, PropertyFlags::EditAnywhere)
        .Property("LengthMode", &TimelineComponent::LengthMode, PropertyFlags::EditAnywhere)
        .Property("bLooping", &TimelineComponent::bLooping, PropertyFlags::EditAnywhere)
        .Property("PlayRate", &TimelineComponent::PlayRate, PropertyFlags::EditAnywhere);
    const uint32_t call = FunctionFlags::Callable;
    const uint32_t pure = call | FunctionFlags::BlueprintPure;
    b.Function<&TimelineComponent::GetPlaybackPosition>("GetPlaybackPosition", {}, pure)
        .Function<&TimelineComponent::GetPlayRate>("GetPlayRate", {}, pure)
        .Function<&TimelineComponent::GetTimelineLength>("GetTimelineLength", {}, pure)
        .Function<&TimelineComponent::IsLooping>("IsLooping", {}, pure)
        .Function<&TimelineComponent::IsPlaying>("IsPlaying", {}, pure)
        .Function<&TimelineComponent::IsReversing>("IsReversing", {}, pure)
        .Function<&TimelineComponent::Play>("Play", {}, call)
        .Function<&TimelineComponent::PlayFromStart>("PlayFromStart", {}, call)
        .Function<&TimelineComponent::Reverse>("Reverse", {}, call)
        .Function<&TimelineComponent::ReverseFromEnd>("ReverseFromEnd", {}, call)
        .Function<&TimelineComponent::SetLooping>("SetLooping", {"bNewLooping"}, call)
        .Function<&TimelineComponent::SetNewTime>("SetNewTime", {"NewTime"}, call)
        .Function<&TimelineComponent::SetPlayRate>("SetPlayRate", {"NewRate"}, call)
        .Function<&TimelineComponent::SetTimelineLength>("SetTimelineLength", {"NewLength"}, call)
        .Function<&TimelineComponent::Stop>("Stop", {}, call);
}

}  // namespace veska
