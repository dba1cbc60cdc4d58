/*
 * Turns a line trace into hover, press and release on widgets placed in the world. The tick and
 * the left-button press and release all go through SimulatePointerMovement, which rebuilds the
 * hovered component, the widget path under the hit and the last hit, then hands the path to the
 * pointer router. Between calls the path is held as object handles, and LivePath turns them back
 * into pointers just before the router sees them.
 */
#include "engine/ui/WidgetInteractionComponent.h"

#include <algorithm>

#include "engine/ui/WidgetComponent.h"
#include "engine/world/World.h"

namespace veska {

Enum* StaticEnumOf(EWidgetInteractionSource) {
    return FindOrCreateEnum("/Script/UMG", "EWidgetInteractionSource", [](Enum& e) {
        e.SetEnums({{"EWidgetInteractionSource::World", 0}, {"EWidgetInteractionSource::Mouse", 1}, {"EWidgetInteractionSource::CenterScreen", 2},
                    {"EWidgetInteractionSource::Custom", 3}, {"EWidgetInteractionSource::EWidgetInteractionSource_MAX", 4}});
    });
}

namespace {
const Key kLeftMouseButton{Name("LeftMouseButton")};
}

WidgetInteractionComponent::WidgetInteractionComponent() { bCanEverTick = true; }

void WidgetInteractionComponent::TickComponent(float) { SimulatePointerMovement(); }

void WidgetInteractionComponent::EndPlay(EEndPlayReason reason) {
    // Pointer state is cleared before the base class ends play, so the hover queries no longer
    // report what the last trace found.
    pointer_.Reset();
    hovered_ = ObjectHandle();
    hoveredPath_.clear();
    SceneComponent::EndPlay(reason);
}

ObjectRef<WidgetComponent> WidgetInteractionComponent::GetHoveredWidgetComponent() const {
    // The static cast holds because SimulatePointerMovement stores nothing but a WidgetComponent
    // in this handle.
    return static_cast<WidgetComponent*>(hovered_.Get());
}

std::vector<Widget*> WidgetInteractionComponent::LivePath() const {
    std::vector<Widget*> path;
    // A widget may have gone since the trace filled the path. Its handle then gives null and is
    // left out, while the others keep their topmost-first order.
    for (ObjectHandle h : hoveredPath_)
        if (auto* w = static_cast<Widget*>(h.Get())) path.push_back(w);
    return path;
}

void WidgetInteractionComponent::SimulatePointerMovement() {
    hovered_ = ObjectHandle();
    hoveredPath_.clear();
    lastHit_ = HitResult();
    World* world = GetWorld();
    if (world && bEnableHitTesting) {
        const Transform t = GetComponentTransform();
        const Vector start = t.Location;
        const Vector end = start + t.Rotation.GetForwardVector() * InteractionDistance;
        TraceParams params;
        if (Actor* owner = GetOwner()) params.ignoredActors.push_back(owner);
        HitResult hit;
        // The nearest blocking shape decides: a wall in front of a screen hides it.
        if (world->LineTraceSingleByChannel(start, end, TraceChannel, params, hit)) {
            // Any blocking hit is recorded, a plain wall included, so GetLastHitResult can report
            // a hit while no widget component is hovered.
            lastHit_ = hit;
            auto* wc = Cast<WidgetComponent>(hit.Component.Get());
            Vector2D local;
            // The null test must come first, as the cast fails for other kinds of component.
            // GetLocalHitLocation comes last and fills local; if it fails, nothing is hovered and
            // the old 2-D location stays.
            if (wc && wc->Space == EWidgetSpace::World && wc->IsVisibleInGame() && wc->GetLocalHitLocation(hit.Location, local)) {
                hovered_ = ObjectHandle(wc);
                LastLocalHitLocation = local;
                for (Widget* w : wc->HitTestWidgetAt(local)) hoveredPath_.push_back(ObjectHandle(w));
            }
        }
    }
    // The move is sent even when hit testing is off or the trace missed. The path is then empty,
    // which is how the router learns that the pointer has left its widgets.
    pointer_.Move(LivePath());
}

void WidgetInteractionComponent::PressPointerKey(Key Key) {
    if (std::find(PressedKeys.begin(), PressedKeys.end(), Key) != PressedKeys.end()) return;  // already down
    // Recorded before the left-button test, so other keys count as held too. A repeated press
    // returns above until the release erases the key.
    PressedKeys.push_back(Key);
    if (!(Key == kLeftMouseButton)) return;
    // Traces again because the component or the widget may have moved since the last tick; the
    // press then uses a fresh path and location.
    SimulatePointerMovement();
    pointer_.Press(LivePath(), LastLocalHitLocation);
}

void WidgetInteractionComponent::ReleasePointerKey(Key Key) {
    auto it = std::find(PressedKeys.begin(), PressedKeys.end(), Key);
    if (it == PressedKeys.end()) return;  // not down
    // Erased before anything is sent, so a second release of the same key finds nothing and never
    // reaches the router.
    PressedKeys.erase(it);
    if (!(Key == kLeftMouseButton)) return;
    SimulatePointerMovement();
    pointer_.Release(LivePath(), LastLocalHitLocation);
}

VESKA_IMPLEMENT_CLASS(WidgetInteractionComponent, "/Script/UMG", "WidgetInteractionComponent", "Engine", ClassFlags::HasInstancedReference)
void WidgetInteractionComponent::RegisterReflection(ClassBuilder<WidgetInteractionComponent>& b) {
    const uint64_t edit = PropertyFlags::EditAnywhere;
    b.Property("VirtualUserIndex", &WidgetInteractionComponent::VirtualUserIndex, edit)
        .Property("PointerIndex", &WidgetInteractionComponent::PointerIndex, edit)
        .Property("TraceChannel", &WidgetInteractionComponent::TraceChannel, edit)
        .Property("InteractionDistance", &WidgetInteractionComponent::InteractionDistance, edit)
        .Property("InteractionSource", &WidgetInteractionComponent::InteractionSource, edit)
        .Property("bEnableHitTesting", &WidgetInteractionComponent::bEnableHitTesting, edit)
        .Property("bShowDebug", &WidgetInteractionComponent::bShowDebug, edit)
        .Property("DebugColor", &WidgetInteractionComponent::DebugColor, edit);
    b.Function<&WidgetInteractionComponent::Get2DHitLocation>("Get2DHitLocation", {}, FunctionFlags::Callable | FunctionFlags::BlueprintPure)
        .Function<&WidgetInteractionComponent::GetHoveredWidgetComponent>("GetHoveredWidgetComponent", {}, FunctionFlags::Callable | FunctionFlags::BlueprintPure)
        .Function<&WidgetInteractionComponent::GetLastHitResult>("GetLastHitResult", {}, FunctionFlags::Callable | FunctionFlags::BlueprintPure)
        .Function<&WidgetInteractionComponent::IsOverHitTestVisibleWidget>("IsOverHitTestVisibleWidget", {}, FunctionFlags::Callable | FunctionFlags::BlueprintPure)
        .Function<&WidgetInteractionComponent::PressPointerKey>("PressPointerKey", {"Key"}, FunctionFlags::Callable)
        .Function<&WidgetInteractionComponent::ReleasePointerKey>("ReleasePointerKey", {"Key"}, FunctionFlags::Callable)
        .Function<&WidgetInteractionComponent::SimulatePointerMovement>("SimulatePointerMovement", {}, FunctionFlags::Callable);
}

}  // namespace veska
