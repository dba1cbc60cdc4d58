/*
 * Keeps lists of input bindings and of key mappings, and describes the mapping types to
 * reflection. Binding appends to one of three lists, removal filters a list by what the binding
 * listens to, and the input settings answer lookups by walking their mappings in order. Nothing
 * here calls a handler; the lists are public for the code that does.
 */
#include "engine/world/InputComponent.h"

#include <algorithm>

namespace veska {

// The reference points into the vector, so it is valid only until the list next changes; adjust
// the flags at once and do not store it. A new binding consumes its input and does not run while
// paused. Binding the same action twice gives two entries, since nothing is replaced unless the
// Remove call is made first.
InputComponent::ActionBinding& InputComponent::BindAction(Name actionName, EInputEvent event, Object* target, Name function) {
    ActionBindings.push_back({actionName, event, ObjectHandle(target), function, true, false});
    return ActionBindings.back();
}

// The last value starts at 0, and the reference has the same short life as the one from
// BindAction.
InputComponent::AxisBinding& InputComponent::BindAxis(Name axisName, Object* target, Name function) {
    AxisBindings.push_back({axisName, ObjectHandle(target), function, true, false, 0.f});
    return AxisBindings.back();
}

InputComponent::KeyBinding& InputComponent::BindKey(const Key& key, EInputEvent event, Object* target, Name function) {
    KeyBindings.push_back({key, event, ObjectHandle(target), function, true, false});
    return KeyBindings.back();
}

void InputComponent::ClearBindings() {
    ActionBindings.clear();
    AxisBindings.clear();
    KeyBindings.clear();
}

// Name and event must both match, so removing the Pressed bindings of an action leaves its
// Released ones. The target is not compared: bindings of other objects to the same action and
// event go too. The rest keep their order.
void InputComponent::RemoveActionBindings(Name actionName, EInputEvent event) {
    std::erase_if(ActionBindings, [&](const ActionBinding& b) { return b.actionName == actionName && b.event == event; });
}

void InputComponent::RemoveAxisBindings(Name axisName) {
    std::erase_if(AxisBindings, [&](const AxisBinding& b) { return b.axisName == axisName; });
}

void InputComponent::RemoveKeyBindings(const Key& key, EInputEvent event) {
    std::erase_if(KeyBindings, [&](const KeyBinding& b) { return b.key == key && b.event == event; });
}

VESKA_IMPLEMENT_CLASS(InputComponent, "/Script/Engine", "InputComponent", "Input", ClassFlags::Transient)
void InputComponent::RegisterReflection(ClassBuilder<InputComponent>& b) {
    b.Property("bBlockInput", &InputComponent::bBlockInput, PropertyFlags::EditAnywhere).Property("Priority", &InputComponent::Priority, PropertyFlags::EditAnywhere);
}

// The static local builds the description on the first call, and later calls return the same
// pointer. A field left out of the property list would be unknown to reflection.
ScriptStruct* InputActionKeyMapping::StaticStruct() {
    static ScriptStruct* s = FindOrCreateStruct("/Script/Engine", "InputActionKeyMapping", MakeStructOps<InputActionKeyMapping>(false, false), [](ScriptStruct& st) {
        const uint64_t f = PropertyFlags::EditAnywhere;
        StructBuilder<InputActionKeyMapping>(st)
            .Property("ActionName", &InputActionKeyMapping::ActionName, f)
            .Property("Key", &InputActionKeyMapping::Key, f)
            .Property("bShift", &InputActionKeyMapping::bShift, f)
            .Property("bCtrl", &InputActionKeyMapping::bCtrl, f)
            .Property("bAlt", &InputActionKeyMapping::bAlt, f)
            .Property("bCmd", &InputActionKeyMapping::bCmd, f);
    });
    return s;
}

ScriptStruct* InputAxisKeyMapping::StaticStruct() {
    static ScriptStruct* s = FindOrCreateStruct("/Script/Engine", "InputAxisKeyMapping", MakeStructOps<InputAxisKeyMapping>(false, false), [](ScriptStruct& st) {
        const uint64_t f = PropertyFlags::EditAnywhere;
        StructBuilder<InputAxisKeyMapping>(st)
            .Property("AxisName", &InputAxisKeyMapping::AxisName, f)
            .Property("Key", &InputAxisKeyMapping::Key, f)
            .Property("Scale", &InputAxisKeyMapping::Scale, f);
    });
    return s;
}

// The modifier flags keep their default of false.
void InputSettings::AddActionMapping(Name action, const Key& key) { ActionMappings.push_back({action, key}); }

// Appends without looking for an existing entry, so one axis can have several keys, for example
// one at scale 1 and another at -1.
void InputSettings::AddAxisMapping(Name axis, const Key& key, float scale) { AxisMappings.push_back({axis, key, scale}); }

// An action mapped twice to the same key is listed once, at its first place. The modifier flags
// are not looked at: a mapping that has bShift set is returned for its key like one without.
std::vector<Name> InputSettings::ActionsForKey(const Key& key) const {
    std::vector<Name> out;
    for (const auto& m : ActionMappings)
        if (m.Key == key && std::find(out.begin(), out.end(), m.ActionName) == out.end()) out.push_back(m.ActionName);
    return out;
}

// Mapping order decides between several keys. An unmapped action gives a default-constructed Key,
// which callers must tell apart from a real one.
Key InputSettings::FirstKeyForAction(Name action) const {
    for (const auto& m : ActionMappings)
        if (m.ActionName == action) return m.Key;
    return {};
}

VESKA_IMPLEMENT_CLASS(InputSettings, "/Script/Engine", "InputSettings", "Input", ClassFlags::Config)
void InputSettings::RegisterReflection(ClassBuilder<InputSettings>& b) {
    b.Property("ActionMappings", &InputSettings::ActionMappings, PropertyFlags::EditAnywhere)
        .Property("AxisMappings", &InputSettings::AxisMappings, PropertyFlags::EditAnywhere);
}

}  // namespace veska
