/*
 * Fills animation data with tracks and moves values between widgets and flat float vectors, seven
 * floats for a render transform and four for a colour. The builders append a one-section track
 * under the binding of the named widget. ReadTrackValues takes the values a widget has now, and
 * EvaluateTrack later starts from such a vector, replaces the channels that have keys and hands
 * the result to WriteTrackValues. All of them rely on the same channel order, that of
 * TransformChannel and ColorChannel.
 */
#include "engine/ui/WidgetAnimation.h"

#include <algorithm>

#include "engine/object/Enum.h"
#include "engine/ui/Widget.h"

namespace veska {

VESKA_IMPLEMENT_CLASS(WidgetAnimation, "/Script/UMG", "WidgetAnimation", "Engine", 0)
void WidgetAnimation::RegisterReflection(ClassBuilder<WidgetAnimation>& b) {
    b.Function<&WidgetAnimation::GetEndTime>("GetEndTime", {}, FunctionFlags::Callable | FunctionFlags::BlueprintPure);
    b.Function<&WidgetAnimation::GetStartTime>("GetStartTime", {}, FunctionFlags::Callable | FunctionFlags::BlueprintPure);
}

// The unnamed argument only selects the overload by type. The numbers must match the C++
// enumerators; the _MAX entry exists in reflection alone.
Enum* StaticEnumOf(EMovieSceneCompletionMode) {
    return FindOrCreateEnum("/Script/MovieScene", "EMovieSceneCompletionMode", [](Enum& e) {
        e.SetEnums({{"EMovieSceneCompletionMode::KeepState", 0}, {"EMovieSceneCompletionMode::RestoreState", 1},
                    {"EMovieSceneCompletionMode::EMovieSceneCompletionMode_MAX", 2}});
    });
}

// Finds or appends, so several tracks for one widget share a binding. The reference points into
// Bindings, and a later append can invalidate it.
WidgetAnimationBinding& WidgetAnimation::BindingFor(Name widgetName) {
    for (WidgetAnimationBinding& b : Bindings)
        if (b.WidgetName == widgetName) return b;
    Bindings.push_back({widgetName, {}});
    return Bindings.back();
}

WidgetAnimationSection& WidgetAnimation::AddTransformTrack(Name widgetName, float start, float end, EMovieSceneCompletionMode mode) {
    WidgetAnimationTrack track{EWidgetTrackKind::Transform2D, Name("RenderTransform"), {}};
    // All seven curves exist from the start, so callers can index them by TransformChannel; those
    // left empty keep the start value.
    track.Sections.push_back({start, end, mode, std::vector<FloatCurve>(TransformChannel::Count)});
    WidgetAnimationBinding& binding = BindingFor(widgetName);
    binding.Tracks.push_back(std::move(track));
    return binding.Tracks.back().Sections.back();
}

WidgetAnimationSection& WidgetAnimation::AddColorTrack(Name widgetName, Name property, float start, float end,
                                                       EMovieSceneCompletionMode mode) {
    WidgetAnimationTrack track{EWidgetTrackKind::Color, property, {}};
    track.Sections.push_back({start, end, mode, std::vector<FloatCurve>(ColorChannel::Count)});
    WidgetAnimationBinding& binding = BindingFor(widgetName);
    binding.Tracks.push_back(std::move(track));
    return binding.Tracks.back().Sections.back();
}

std::vector<float> ReadTrackValues(const WidgetAnimationTrack& track, const Widget& widget) {
    if (track.Kind == EWidgetTrackKind::Transform2D) {
        const WidgetTransform& t = widget.RenderTransform;
        return {t.Translation.X, t.Translation.Y, t.Angle, t.Scale.X, t.Scale.Y, t.Shear.X, t.Shear.Y};
    }
    // White stays in place when the widget has no such colour property, because the result of the
    // call is ignored.
    LinearColor c{1.f, 1.f, 1.f, 1.f};
    widget.GetColorProperty(track.PropertyName, c);
    return {c.R, c.G, c.B, c.A};
}

void WriteTrackValues(const WidgetAnimationTrack& track, Widget& widget, const std::vector<float>& v) {
    if (track.Kind == EWidgetTrackKind::Transform2D) {
        // A vector that is too short changes nothing, so a transform is never half written.
        if (v.size() < TransformChannel::Count) return;
        WidgetTransform& t = widget.RenderTransform;
        t.Translation = {v[0], v[1]};
        t.Angle = v[2];
        t.Scale = {v[3], v[4]};
        t.Shear = {v[5], v[6]};
        return;
    }
    if (v.size() < ColorChannel::Count) return;
    widget.SetColorProperty(track.PropertyName, {v[0], v[1], v[2], v[3]});
}

void EvaluateTrack(const WidgetAnimationTrack& track, float time, Widget& widget, const std::vector<float>& start) {
    if (track.Sections.empty()) return;
    // The section that contains the time; outside all sections, the nearest one at its edge.
    const WidgetAnimationSection* section = &track.Sections.front();
    // Sections are expected in ascending time order. With sections [0, 1] and [2, 3], time 1.5
    // lies in neither; it is past the first, which stays chosen and is evaluated at 1. On an edge
    // shared by two sections the earlier one wins.
    for (const WidgetAnimationSection& s : track.Sections) {
        if (time >= s.StartTime && time <= s.EndTime) {
            section = &s;
            break;
        }
        if (time > s.EndTime) section = &s;
    }
    const float t = std::clamp(time, section->StartTime, section->EndTime);
    // The size of `start` limits what is evaluated: an empty vector gives no values, and
    // WriteTrackValues then leaves the widget alone.
    std::vector<float> values = start;
    for (size_t i = 0; i < section->Channels.size() && i < values.size(); ++i)
        if (!section->Channels[i].IsEmpty()) values[i] = section->Channels[i].Eval(t);
    WriteTrackValues(track, widget, values);
}

}  // namespace veska
