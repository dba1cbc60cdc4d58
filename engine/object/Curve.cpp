/*
 * Evaluates keyed float curves and registers the curve types for reflection. AddKey keeps Keys in
 * ascending Time, and Eval and GetTimeRange depend on that order: they read the ends with front
 * and back, and Eval finds its segment by binary search. Keys is public, so code that writes it
 * directly has to keep the order itself. The curve assets add no arithmetic of their own; they
 * forward to Eval, once or once per channel.
 */
#include "engine/object/Curve.h"

#include <algorithm>

namespace veska {

namespace {
constexpr uint64_t kMember = PropertyFlags::Edit | PropertyFlags::BlueprintVisible | PropertyFlags::NativePublic;

// Repeated Lerp steps reduce four control points to one. With 0, 0, 1, 1 and alpha 0.5 the first
// round gives 0, 0.5, 1, the second 0.25, 0.75, and the result is 0.5. Alpha 0 yields p0 and alpha
// 1 yields p3.
float BezierInterp(float p0, float p1, float p2, float p3, float alpha) {
    const float p01 = Lerp(p0, p1, alpha);
    const float p12 = Lerp(p1, p2, alpha);
    const float p23 = Lerp(p2, p3, alpha);
    const float p012 = Lerp(p01, p12, alpha);
    const float p123 = Lerp(p12, p23, alpha);
    return Lerp(p012, p123, alpha);
}
}  // namespace

// The unnamed parameter only selects the overload. The numbers must match the enumerators in the
// header; RCIM_MAX is an extra name without an enumerator there.
Enum* StaticEnumOf(ERichCurveInterpMode) {
    return FindOrCreateEnum("/Script/Engine", "ERichCurveInterpMode", [](Enum& e) {
        e.SetEnums({{"RCIM_Linear", 0}, {"RCIM_Constant", 1}, {"RCIM_Cubic", 2}, {"RCIM_None", 3}, {"RCIM_MAX", 4}});
    });
}

Enum* StaticEnumOf(ERichCurveTangentMode) {
    return FindOrCreateEnum("/Script/Engine", "ERichCurveTangentMode", [](Enum& e) {
        e.SetEnums({{"RCTM_Auto", 0}, {"RCTM_User", 1}, {"RCTM_Break", 2}, {"RCTM_None", 3}, {"RCTM_MAX", 4}});
    });
}

ScriptStruct* RichCurveKey::StaticStruct() {
    static ScriptStruct* s = FindOrCreateStruct("/Script/Engine", "RichCurveKey", MakeStructOps<RichCurveKey>(true, false), [](ScriptStruct& st) {
        StructBuilder<RichCurveKey>(st)
            .Property("InterpMode", &RichCurveKey::InterpMode, kMember)
            .Property("TangentMode", &RichCurveKey::TangentMode, kMember)
            .Property("Time", &RichCurveKey::Time, kMember)
            .Property("Value", &RichCurveKey::Value, kMember)
            .Property("ArriveTangent", &RichCurveKey::ArriveTangent, kMember)
            .Property("LeaveTangent", &RichCurveKey::LeaveTangent, kMember);
    });
    return s;
}

ScriptStruct* FloatCurve::StaticStruct() {
    // Registered as RichCurve, so lookups by name must use that and not the C++ name.
    static ScriptStruct* s = FindOrCreateStruct("/Script/Engine", "RichCurve", MakeStructOps<FloatCurve>(false, false), [](ScriptStruct& st) {
        StructBuilder<FloatCurve>(st).Property("Keys", &FloatCurve::Keys, kMember).Property("DefaultValue", &FloatCurve::DefaultValue, kMember);
    });
    return s;
}

int FloatCurve::AddKey(float time, float value, ERichCurveInterpMode mode, float arriveTangent, float leaveTangent) {
    RichCurveKey key;
    key.InterpMode = mode;
    // A key added here carries the caller's tangents, so it is marked User in place of the
    // struct's default Auto.
    key.TangentMode = ERichCurveTangentMode::User;
    key.Time = time;
    key.Value = value;
    key.ArriveTangent = arriveTangent;
    key.LeaveTangent = leaveTangent;
    // upper_bound places the new key after those with the same time, and duplicates are kept. With
    // times 0, 1, 1, 2, adding another 1 returns index 3.
    auto it = std::upper_bound(Keys.begin(), Keys.end(), time, [](float t, const RichCurveKey& k) { return t < k.Time; });
    // Inserting can reallocate, so the index is taken from the returned iterator. Indices handed
    // out earlier for later keys shift by one.
    it = Keys.insert(it, key);
    return static_cast<int>(it - Keys.begin());
}

float FloatCurve::Eval(float time) const {
    if (Keys.empty()) return DefaultValue;
    if (time <= Keys.front().Time) return Keys.front().Value;
    // With these ends handled, a numeric time lies strictly between the first and last key, so the
    // search finds a next key that also has a predecessor. A single key is fully covered by the
    // two tests.
    if (time >= Keys.back().Time) return Keys.back().Value;
    // The last key at or before `time`; the segment runs to the next one.
    auto next = std::upper_bound(Keys.begin(), Keys.end(), time, [](float t, const RichCurveKey& k) { return t < k.Time; });
    const RichCurveKey& k1 = *next;
    // Among interior keys sharing a time, the last one starts the segment, which makes a step:
    // with values 5 and 7 both at time 1, Eval(1) uses the key holding 7.
    const RichCurveKey& k0 = *(next - 1);
    const float span = k1.Time - k0.Time;
    // Sorted keys give k0.Time <= time < k1.Time and thus a positive span; the test keeps a zero
    // span out of the division.
    if (span <= 0.f) return k1.Value;
    const float alpha = (time - k0.Time) / span;
    switch (k0.InterpMode) {
        case ERichCurveInterpMode::Constant:
        case ERichCurveInterpMode::None: return k0.Value;
        case ERichCurveInterpMode::Linear: return Lerp(k0.Value, k1.Value, alpha);
        case ERichCurveInterpMode::Cubic: {
            // Tangents are slopes, value per unit of time, so a third of the span turns them into
            // offsets. From value 0 at time 0 to value 6 at time 2, both tangents 3, the inner
            // points are 2 and 4, and halfway gives 3.
            const float third = span / 3.f;
            return BezierInterp(k0.Value, k0.Value + k0.LeaveTangent * third, k1.Value - k1.ArriveTangent * third, k1.Value, alpha);
        }
    }
    // Reached only when InterpMode holds a number outside the enumerators; the first key's value
    // is then held.
    return k0.Value;
}

void FloatCurve::GetTimeRange(float& minTime, float& maxTime) const {
    minTime = Keys.empty() ? 0.f : Keys.front().Time;
    maxTime = Keys.empty() ? 0.f : Keys.back().Time;
}

VESKA_IMPLEMENT_CLASS(CurveBase, "/Script/Engine", "CurveBase", "Engine", ClassFlags::Abstract)
void CurveBase::RegisterReflection(ClassBuilder<CurveBase>&) {}

VESKA_IMPLEMENT_CLASS(CurveFloat, "/Script/Engine", "CurveFloat", "Engine", 0)
void CurveFloat::RegisterReflection(ClassBuilder<CurveFloat>& b) {
    // The member is called Curve in C++ but FloatCurve in reflection.
    b.Property("FloatCurve", &CurveFloat::Curve, kMember);
    b.Function<&CurveFloat::GetFloatValue>("GetFloatValue", {"InTime"}, FunctionFlags::Callable | FunctionFlags::BlueprintPure);
}

LinearColor CurveLinearColor::GetLinearColorValue(float time) const {
    // FloatCurves can be resized from outside, so a missing channel reads as 0, alpha included.
    auto channel = [&](size_t i) { return i < FloatCurves.size() ? FloatCurves[i].Eval(time) : 0.f; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

VESKA_IMPLEMENT_CLASS(CurveLinearColor, "/Script/Engine", "CurveLinearColor", "Engine", 0)
void CurveLinearColor::RegisterReflection(ClassBuilder<CurveLinearColor>& b) {
    b.Property("FloatCurves", &CurveLinearColor::FloatCurves, kMember);
    b.Function<&CurveLinearColor::GetLinearColorValue>("GetLinearColorValue", {"InTime"}, FunctionFlags::Callable | FunctionFlags::BlueprintPure);
}

}  // namespace veska
