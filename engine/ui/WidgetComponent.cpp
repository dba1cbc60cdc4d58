/*
 * Shows a user widget on a flat quad in the world. InitWidget has to supply the widget first;
 * until then ticking and painting do nothing and hit tests return an empty path. Ticking, painting
 * and hit testing all lay the widget out at the draw size, so they agree on where things are. A
 * world hit becomes a widget point through GetLocalHitLocation, which HitTestWidgetAt can then
 * resolve to widgets, while GetWorldLocationOfWidgetPoint goes the other way. The collision box is
 * built from the same mapping, so it covers the quad.
 */
#include "engine/ui/WidgetComponent.h"

#include <cmath>

#include "engine/world/World.h"

namespace veska {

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

// The draw size is kept in whole pixels, so fractions are rounded here.
void WidgetComponent::SetDrawSize(Vector2D Size) { DrawSize = {RoundToInt(Size.X), RoundToInt(Size.Y)}; }

// Can be called again without harm: a widget that is already set is kept, and construction for
// display is skipped once done. Without a world, the component itself is passed to CreateWidget in
// its place.
void WidgetComponent::InitWidget() {
    if (!Widget && WidgetClass) {
        World* world = GetWorld();
        Widget = CreateWidget(world ? static_cast<Object*>(world) : static_cast<Object*>(this), WidgetClass.Get());
    }
    if (Widget && !Widget->IsConstructedForDisplay()) Widget->ConstructForDisplay();
}

// The identity transform makes widget points equal to pixels from the top left corner of the draw
// area.
Geometry WidgetComponent::GetWidgetGeometry() const { return {GetDrawSize(), Affine2D{}}; }

void WidgetComponent::TickWidgetComponent(float DeltaTime) {
    UserWidget* widget = Widget.Get();
    if (!widget || !IsVisibleInGame()) return;
    // Only GameTime widgets stop while the world is paused; with RealTime they go on ticking.
    if (TimingPolicy == EWidgetTimingPolicy::GameTime) {
        if (World* world = GetWorld(); world && world->IsPaused()) return;
    }
    widget->TickWidget(GetWidgetGeometry(), DeltaTime);
}

void WidgetComponent::PaintWidgetTo(DrawList& list, const Affine2D& toTarget) {
    UserWidget* widget = Widget.Get();
    if (!widget) return;
    const Geometry g{GetDrawSize(), toTarget};
    // Cuts off whatever the tree draws beyond the draw size. The pop below must stay paired with
    // this, or the clip would apply to later drawing in the same list.
    list.PushClip(g.Transform, g.Size);
    PaintContext ctx{list};  // the render target itself: the tint belongs to the world material
    PaintWidget(*widget, g, ctx);
    list.PopClip();
}

std::vector<Widget*> WidgetComponent::HitTestWidgetAt(Vector2D widgetPoint) const {
    // Inside the class, the member named Widget hides the type, hence the qualified name.
    std::vector<veska::Widget*> path;
    if (UserWidget* widget = Widget.Get()) HitTestWidget(*widget, GetWidgetGeometry(), widgetPoint, path);
    return path;
}

// Inverse of LocalOfWidgetPoint. Widget X runs along local -Y and widget Y along local -Z, with
// the pivot at the component's origin. For a 200 x 100 draw size and pivot (0.5, 0.5), local Y =
// -20 and Z = 10 give 20 + 100 = 120 and -10 + 50 = 40. The result is not limited to the draw
// size, so points off the quad give values outside it.
bool WidgetComponent::GetLocalHitLocation(const Vector& worldLocation, Vector2D& OutLocalWidgetHitLocation) const {
    const Transform t = GetComponentTransform();
    // A quad flattened along its width or height has no usable inverse; the output is then left
    // untouched. X scale is not tested, as depth plays no part in the result.
    if (std::abs(t.Scale3D.Y) < kSmallNumber || std::abs(t.Scale3D.Z) < kSmallNumber) return false;
    const Vector local = t.InverseTransformPosition(worldLocation);
    OutLocalWidgetHitLocation = {-local.Y + Pivot.X * static_cast<float>(DrawSize.X), -local.Z + Pivot.Y * static_cast<float>(DrawSize.Y)};
    return true;
}

// The signs must mirror GetLocalHitLocation: (120, 40) on the same 200 x 100 quad gives back Y =
// -20, Z = 10.
Vector WidgetComponent::LocalOfWidgetPoint(Vector2D widgetPoint) const {
    return {0.f, -(widgetPoint.X - Pivot.X * static_cast<float>(DrawSize.X)), -(widgetPoint.Y - Pivot.Y * static_cast<float>(DrawSize.Y))};
}

Vector WidgetComponent::GetWorldLocationOfWidgetPoint(Vector2D widgetPoint) const {
    return GetComponentTransform().TransformPosition(LocalOfWidgetPoint(widgetPoint));
}

CollisionShape WidgetComponent::GetCollisionShape() const {
    // The quad spans Y (width) and Z (height); its centre is the widget's centre point.
    // The transform once: traces ask for the shape of every screen they pass.
    const Transform t = GetComponentTransform();
    const Vector half{0.01f, static_cast<float>(DrawSize.X) * 0.5f, static_cast<float>(DrawSize.Y) * 0.5f};
    // The centre depends on the pivot: with pivot (0, 0) and 200 x 100 it lies at local (0, -100,
    // -50), not at the component's origin.
    const Vector centre = t.TransformPosition(LocalOfWidgetPoint({static_cast<float>(DrawSize.X) * 0.5f, static_cast<float>(DrawSize.Y) * 0.5f}));
    // A mirrored component has negative scale, but half extents must stay positive: width 200 at Y
    // scale -2 gives 100 * 2 = 200.
    const Vector scale{std::abs(t.Scale3D.X), std::abs(t.Scale3D.Y), std::abs(t.Scale3D.Z)};
    return CollisionShape::Box(centre, t.Rotation, half * scale);
}

VESKA_IMPLEMENT_CLASS(WidgetComponent, "/Script/UMG", "WidgetComponent", "Engine", ClassFlags::HasInstancedReference)
void WidgetComponent::RegisterReflection(ClassBuilder<WidgetComponent>& b) {
    const uint64_t edit = PropertyFlags::EditAnywhere;
    // Widget is the one property here without the edit flag: it holds the live instance, which
    // InitWidget creates from the editable WidgetClass.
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
    b.Function<&WidgetComponent::GetDrawSize>("GetDrawSize", {}, FunctionFlags::Callable | FunctionFlags::BlueprintPure)
        .Function<&WidgetComponent::GetUserWidgetObject>("GetUserWidgetObject", {}, FunctionFlags::Callable | FunctionFlags::BlueprintPure)
        .Function<&WidgetComponent::SetDrawSize>("SetDrawSize", {"Size"}, FunctionFlags::Callable)
        .Function<&WidgetComponent::SetWidget>("SetWidget", {"Widget"}, FunctionFlags::Callable);
}

}  // namespace veska
