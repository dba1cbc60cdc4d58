/*
 * Turns pointer key calls into a queue of press and release events that holds real changes only.
 * PressedKeys is the shared state that decides this: a press counts only for a key not in it, and
 * a release only for one that is. Nothing here empties PendingPointerEvents, so events stay in
 * call order until a consumer takes them.
 */
#include "engine/world/WidgetInteractionComponent.h"

#include <algorithm>

namespace veska {

// The numbers repeat those of the enum class in the header and have to change with it.
Enum* StaticEnumOf(EWidgetInteractionSource) {
    return FindOrCreateEnum("/Script/UMG", "EWidgetInteractionSource", [](Enum& e) {
        e.SetEnums({{"EWidgetInteractionSource::World", 0}, {"EWidgetInteractionSource::Mouse", 1}, {"EWidgetInteractionSource::CenterScreen", 2},
                    {"EWidgetInteractionSource::Custom", 3}, {"EWidgetInteractionSource::EWidgetInteractionSource_MAX", 4}});
    });
}

WidgetInteractionComponent::WidgetInteractionComponent() { bCanEverTick = true; }

void WidgetInteractionComponent::PressPointerKey(Key Key) {
    if (std::find(PressedKeys.begin(), PressedKeys.end(), Key) != PressedKeys.end()) return;  // already down
    // The key is recorded as down along with its event, so for one key the queue alternates:
    // press, press, release queues one press and one release.
    PressedKeys.push_back(Key);
    PendingPointerEvents.push_back({Key, true});
}

// Mirrors PressPointerKey: a release without an earlier press queues nothing, so a consumer gets
// no release for a press it was not told of.
void WidgetInteractionComponent::ReleasePointerKey(Key Key) {
    auto it = std::find(PressedKeys.begin(), PressedKeys.end(), Key);
    if (it == PressedKeys.end()) return;  // not down
    PressedKeys.erase(it);
    PendingPointerEvents.push_back({Key, false});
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
    // The last argument names the parameters, so these strings follow the C++ signatures.
    b.Function("Get2DHitLocation", &WidgetInteractionComponent::Get2DHitLocation, {}, FunctionFlags::Callable | FunctionFlags::BlueprintPure)
        .Function("PressPointerKey", &WidgetInteractionComponent::PressPointerKey, {"Key"}, FunctionFlags::Callable)
        .Function("ReleasePointerKey", &WidgetInteractionComponent::ReleasePointerKey, {"Key"}, FunctionFlags::Callable);
}

}  // namespace veska
