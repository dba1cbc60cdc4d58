/*
 * Gives the widget quad its collision box and makes the widget settings known to the reflection
 * system. The box is worked out from DrawSize, Pivot and the component transform at each call, so
 * a changed setting shows in the next trace. The three enum functions and RegisterReflection
 * describe the header's types and fields by name, and those names and values have to stay in step
 * with the header.
 */
#include "engine/world/WidgetComponent.h"

namespace veska {

// Each entry pairs a name with the number the C++ enum class has in the header, and the _MAX entry
// is one past the last real value. A value added in the header needs its entry here too.
Enum* StaticEnumOf(EWidgetSpace) {
    return FindOrCreateEnum("/Script/UMG", "EWidgetSpace", [](Enum& e) {
        e.SetEnums({{"EWidgetSpace::World", 0}, {"EWidgetSpace::Screen", 1}, {"EWidgetSpace::EWidgetSpace_MAX", 2}});
    });
}
Enum* StaticEnumOf(EWidgetBlendMode) {
    return FindOrCreateEnum("/Script/UMG", "EWidgetBlendMode", [](Enum& e) {
        e.SetEnums({{"EWidgetBlendMode::Opaque", 0}, {"EWidgetBlendMode::Masked", 1}, {"EWidgetBlendMode::Transparent", 2}, {"EWidgetBlendMode::EWidgetBlendMode_MAX", 3}});
    });
}
Enum* StaticEnumOf(EWidgetTimingPolicy) {
    return FindOrCreateEnum("/Script/UMG", "EWidgetTimingPolicy", [](Enum& e) {
        e.SetEnums({{"EWidgetTimingPolicy::RealTime", 0}, {"EWidgetTimingPolicy::GameTime", 1}, {"EWidgetTimingPolicy::EWidgetTimingPolicy_MAX", 2}});
    });
}

WidgetComponent::WidgetComponent() {
    SetCollisionProfileName("UI");
    bGenerateOverlapEvents = false;
}

// DrawSize holds whole units, so a fractional size is rounded: 499.6 by 300.2 becomes 500 by 300,
// and GetDrawSize then returns the rounded size.
void WidgetComponent::SetDrawSize(Vector2D Size) { DrawSize = {RoundToInt(Size.X), RoundToInt(Size.Y)}; }

CollisionShape WidgetComponent::GetCollisionShape() const {
    // The quad faces along the component's X axis and spans Y (width) and Z (height), centred by the pivot.
    const Transform t = GetComponentTransform();
    // Half extents: the default 500 by 500 quad gives 250 each way. The 0.01 keeps the box from
    // having no thickness along X.
    const Vector half{0.01f, DrawSize.X * 0.5f, DrawSize.Y * 0.5f};
    // A pivot of 0.5, 0.5 gives no offset. With pivot 0, 0 and a 500 by 500 quad the centre moves
    // to Y +250 and Z -250, which puts the component's origin at the top edge; Z takes the
    // opposite sign because Pivot.Y counts downwards.
    const Vector centreOffset{0.f, (0.5f - Pivot.X) * DrawSize.X, (Pivot.Y - 0.5f) * DrawSize.Y};
    return CollisionShape::Box(t.TransformPosition(centreOffset), t.Rotation, half * t.Scale3D);
}

VESKA_IMPLEMENT_CLASS(WidgetComponent, "/Script/UMG", "WidgetComponent", "Engine", ClassFlags::HasInstancedReference)
void WidgetComponent::RegisterReflection(ClassBuilder<WidgetComponent>& b) {
    const uint64_t edit = PropertyFlags::EditAnywhere;
    b.Property("Space", &WidgetComponent::Space, edit)
        .Property("TimingPolicy", &WidgetComponent::TimingPolicy, edit)
        .Property("WidgetClass", &WidgetComponent::WidgetClass, edit)
        .Property("DrawSize", &WidgetComponent::DrawSize, edit)
        .Property("bManuallyRedraw", &WidgetComponent::bManuallyRedraw, edit)
        .Property("RedrawTime", &WidgetComponent::RedrawTime, edit)
        .Property("bDrawAtDesiredSize", &WidgetComponent::bDrawAtDesiredSize, edit)
        .Property("Pivot", &WidgetComponent::Pivot, edit)
        .Property("BlendMode", &WidgetComponent::BlendMode, edit)
        .Property("bIsTwoSided", &WidgetComponent::bIsTwoSided, edit)
        .Property("TintColorAndOpacity", &WidgetComponent::TintColorAndOpacity, edit)
        .Property("OpacityFromTexture", &WidgetComponent::OpacityFromTexture, edit)
        .Property("Widget", &WidgetComponent::Widget, PropertyFlags::Transient | PropertyFlags::InstancedReference);
    b.Function("GetDrawSize", &WidgetComponent::GetDrawSize, {}, FunctionFlags::Callable | FunctionFlags::BlueprintPure)
        .Function("GetUserWidgetObject", &WidgetComponent::GetUserWidgetObject, {}, FunctionFlags::Callable | FunctionFlags::BlueprintPure)
        .Function("SetDrawSize", &WidgetComponent::SetDrawSize, {"Size"}, FunctionFlags::Callable)
        .Function("SetWidget", &WidgetComponent::SetWidget, {"Widget"}, FunctionFlags::Callable);
}

}  // namespace veska
