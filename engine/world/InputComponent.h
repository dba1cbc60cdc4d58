#pragma once
// Input bindings of an actor, and the input map. Bindings name a function of the bound object,
// called by name: action and key handlers get "Key", axis handlers "AxisValue" (every frame,
// also 0.0 at rest).
#include <string>
#include <vector>

#include "engine/world/ActorComponent.h"

namespace veska {

class InputComponent : public ActorComponent {
    VESKA_CLASS(InputComponent, ActorComponent)

public:
    struct ActionBinding {
        Name actionName;
        EInputEvent event = EInputEvent::Pressed;
        ObjectHandle target;
        Name function;
        bool consume = true;
        bool executeWhenPaused = false;
    };
    struct AxisBinding {
        Name axisName;
        ObjectHandle target;
        Name function;
        bool consume = true;
        bool executeWhenPaused = false;
        float lastValue = 0.f;
    };
    struct KeyBinding {
        Key key;
        EInputEvent event = EInputEvent::Pressed;
        ObjectHandle target;
        Name function;
        bool consume = true;
        bool executeWhenPaused = false;
    };

    // Each returns the new binding so the caller can adjust its flags.
    ActionBinding& BindAction(Name actionName, EInputEvent event, Object* target, Name function);
    AxisBinding& BindAxis(Name axisName, Object* target, Name function);
    KeyBinding& BindKey(const Key& key, EInputEvent event, Object* target, Name function);
    void ClearBindings();
    // An overriding binding replaces bindings of the same action and event (or axis, or key and event).
    void RemoveActionBindings(Name actionName, EInputEvent event);
    void RemoveAxisBindings(Name axisName);
    void RemoveKeyBindings(const Key& key, EInputEvent event);

    std::vector<ActionBinding> ActionBindings;
    std::vector<AxisBinding> AxisBindings;
    std::vector<KeyBinding> KeyBindings;
    // Blocks everything below on the stack.
    bool bBlockInput = false;
    int32_t Priority = 0;
};

struct InputActionKeyMapping {
    Name ActionName;
    veska::Key Key;
    bool bShift = false, bCtrl = false, bAlt = false, bCmd = false;
    static ScriptStruct* StaticStruct();
};

struct InputAxisKeyMapping {
    Name AxisName;
    veska::Key Key;
    float Scale = 1.f;
    static ScriptStruct* StaticStruct();
};

// The input map: action and axis names to keys. Filled from the engine configuration.
class InputSettings : public Object {
    VESKA_CLASS(InputSettings, Object)

public:
    std::vector<InputActionKeyMapping> ActionMappings;
    std::vector<InputAxisKeyMapping> AxisMappings;

    void AddActionMapping(Name action, const Key& key);
    void AddAxisMapping(Name axis, const Key& key, float scale);
    // The actions a key triggers, in mapping order.
    std::vector<Name> ActionsForKey(const Key& key) const;
    // The first key of an action, or none.
    Key FirstKeyForAction(Name action) const;
};

}  // namespace veska
