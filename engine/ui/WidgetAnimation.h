#pragma once
// Widget animations: per bound widget (found by name in the playing widget's tree), tracks that
// drive its render transform (translation X/Y, angle, scale X/Y, shear X/Y) or a colour property
// (red, green, blue, alpha), each through float curves over the track's section. A channel without
// keys keeps the value the widget had when the section began playing.
#include <vector>

#include "engine/object/Curve.h"
#include "engine/object/Registration.h"

namespace veska {

class Widget;

enum class EMovieSceneCompletionMode : uint8_t { KeepState, RestoreState };
Enum* StaticEnumOf(EMovieSceneCompletionMode);

enum class EWidgetTrackKind : uint8_t { Transform2D, Color };

struct WidgetAnimationSection {
    float StartTime = 0.f;
    float EndTime = 0.f;
    EMovieSceneCompletionMode CompletionMode = EMovieSceneCompletionMode::KeepState;
    // Transform2D: TranslationX, TranslationY, Angle, ScaleX, ScaleY, ShearX, ShearY.
    // Color: Red, Green, Blue, Alpha.
    std::vector<FloatCurve> Channels;
};

struct WidgetAnimationTrack {
    EWidgetTrackKind Kind = EWidgetTrackKind::Transform2D;
    Name PropertyName;  // "RenderTransform", "ColorAndOpacity", ...
    std::vector<WidgetAnimationSection> Sections;
};

struct WidgetAnimationBinding {
    Name WidgetName;
    std::vector<WidgetAnimationTrack> Tracks;
};

namespace TransformChannel {
enum : int { TranslationX, TranslationY, Angle, ScaleX, ScaleY, ShearX, ShearY, Count };
}
namespace ColorChannel {
enum : int { Red, Green, Blue, Alpha, Count };
}

class WidgetAnimation : public Object {
    VESKA_CLASS(WidgetAnimation, Object)

public:
    // The playback range, both ends included.
    float StartTime = 0.f;
    float EndTime = 0.f;
    std::vector<WidgetAnimationBinding> Bindings;

    float GetStartTime() const { return StartTime; }
    float GetEndTime() const { return EndTime; }

    // Builders: a track with one section over [start, end] and empty channels.
    WidgetAnimationSection& AddTransformTrack(Name widgetName, float start, float end,
                                              EMovieSceneCompletionMode mode = EMovieSceneCompletionMode::KeepState);
    WidgetAnimationSection& AddColorTrack(Name widgetName, Name property, float start, float end,
                                          EMovieSceneCompletionMode mode = EMovieSceneCompletionMode::RestoreState);

private:
    WidgetAnimationBinding& BindingFor(Name widgetName);
};

// What a playing animation remembers about one track: the widget's values when the section began.
struct WidgetAnimationCapture {
    ObjectHandle widget;
    std::vector<float> startValues;
};

// Evaluates a track at a time (clamped to its sections) and stores the values in the widget.
// `start` holds the widget's values at the start (for channels without keys).
void EvaluateTrack(const WidgetAnimationTrack& track, float time, Widget& widget, const std::vector<float>& start);
// The widget's current values of the track's channels.
std::vector<float> ReadTrackValues(const WidgetAnimationTrack& track, const Widget& widget);
void WriteTrackValues(const WidgetAnimationTrack& track, Widget& widget, const std::vector<float>& values);

}  // namespace veska
