#pragma once
// Float curves of keys (the engine's rich curves), used by timelines and widget animations, and the
// curve assets that hold them.
//
// Evaluation: a segment between two keys follows the interpolation mode of its first key: constant
// keeps the first value, linear is a straight line, cubic is the Bezier curve with the inner control
// points v0 + leave0 * dt / 3 and v1 - arrive1 * dt / 3. Before the first key and after the last one
// the curve holds the key's value. Tangents are used as stored; nothing recomputes automatic ones.
#include <vector>

#include "engine/core/Math.h"
#include "engine/object/MathStructs.h"
#include "engine/object/Registration.h"

namespace veska {

enum class ERichCurveInterpMode : uint8_t { Linear = 0, Constant = 1, Cubic = 2, None = 3 };
Enum* StaticEnumOf(ERichCurveInterpMode);
enum class ERichCurveTangentMode : uint8_t { Auto = 0, User = 1, Break = 2, None = 3 };
Enum* StaticEnumOf(ERichCurveTangentMode);

struct RichCurveKey {
    ERichCurveInterpMode InterpMode = ERichCurveInterpMode::Linear;
    ERichCurveTangentMode TangentMode = ERichCurveTangentMode::Auto;
    float Time = 0.f;
    float Value = 0.f;
    float ArriveTangent = 0.f;
    float LeaveTangent = 0.f;

    bool operator==(const RichCurveKey&) const = default;
    static ScriptStruct* StaticStruct();
};

class FloatCurve {
public:
    std::vector<RichCurveKey> Keys;
    float DefaultValue = 0.f;  // the value of a curve without keys

    // Adds a key, kept in time order; returns its index.
    int AddKey(float time, float value, ERichCurveInterpMode mode = ERichCurveInterpMode::Linear, float arriveTangent = 0.f,
               float leaveTangent = 0.f);
    float Eval(float time) const;
    bool IsEmpty() const { return Keys.empty(); }
    // The times of the first and last keys (0, 0 without keys).
    void GetTimeRange(float& minTime, float& maxTime) const;
    bool operator==(const FloatCurve&) const = default;

    static ScriptStruct* StaticStruct();
};

class CurveBase : public Object {
    VESKA_CLASS(CurveBase, Object)
};

// A float curve asset ("CurveFloat_0" as a timeline's track curve).
class CurveFloat : public CurveBase {
    VESKA_CLASS(CurveFloat, CurveBase)

public:
    FloatCurve Curve;
    float GetFloatValue(float time) const { return Curve.Eval(time); }
};

// A colour curve asset: one float curve per channel (R, G, B, A).
class CurveLinearColor : public CurveBase {
    VESKA_CLASS(CurveLinearColor, CurveBase)

public:
    std::vector<FloatCurve> FloatCurves = std::vector<FloatCurve>(4);
    LinearColor GetLinearColorValue(float time) const;
};

}  // namespace veska
