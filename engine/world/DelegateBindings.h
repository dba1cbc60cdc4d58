#pragma once
// Class-level binding objects, made by a class's initialisation and kept in its
// DynamicBindingObjects: the engine applies them to every instance. Component delegate bindings
// bind a component's multicast delegate (by member names) to a handler of the actor; input
// bindings are applied when the actor gets its input component.
#include <vector>

#include "engine/object/Registration.h"
#include "engine/world/WorldTypes.h"

namespace veska {

class Actor;
class InputComponent;

struct BlueprintComponentDelegateBinding {
    Name ComponentPropertyName;
    Name DelegatePropertyName;
    Name FunctionNameToBind;
    static ScriptStruct* StaticStruct();
};

struct BlueprintInputActionDelegateBinding {
    Name InputActionName;
    EInputEvent InputKeyEvent = EInputEvent::Pressed;
    bool bConsumeInput = true;
    bool bExecuteWhenPaused = false;
    bool bOverrideParentBinding = true;
    Name FunctionNameToBind;
    static ScriptStruct* StaticStruct();
};

struct BlueprintInputAxisDelegateBinding {
    Name InputAxisName;
    bool bConsumeInput = true;
    bool bExecuteWhenPaused = false;
    bool bOverrideParentBinding = true;
    Name FunctionNameToBind;
    static ScriptStruct* StaticStruct();
};

struct BlueprintInputKeyDelegateBinding {
    Key InputKey;
    bool bShift = false;
    bool bCtrl = false;
    bool bAlt = false;
    bool bCmd = false;
    EInputEvent InputKeyEvent = EInputEvent::Pressed;
    bool bConsumeInput = true;
    bool bExecuteWhenPaused = false;
    bool bOverrideParentBinding = true;
    Name FunctionNameToBind;
    static ScriptStruct* StaticStruct();
};

class DynamicBlueprintBinding : public Object {
    VESKA_CLASS(DynamicBlueprintBinding, Object)

public:
    virtual void BindDynamicDelegates(Actor&) const {}
    virtual void BindInput(Actor&, InputComponent&) const {}
};

class ComponentDelegateBinding : public DynamicBlueprintBinding {
    VESKA_CLASS(ComponentDelegateBinding, DynamicBlueprintBinding)

public:
    std::vector<BlueprintComponentDelegateBinding> ComponentDelegateBindings;
    // Reports a missing component or delegate with the class and names, and binds the rest.
    void BindDynamicDelegates(Actor& actor) const override;
};

class InputActionDelegateBinding : public DynamicBlueprintBinding {
    VESKA_CLASS(InputActionDelegateBinding, DynamicBlueprintBinding)

public:
    std::vector<BlueprintInputActionDelegateBinding> InputActionDelegateBindings;
    void BindInput(Actor& actor, InputComponent& input) const override;
};

class InputAxisDelegateBinding : public DynamicBlueprintBinding {
    VESKA_CLASS(InputAxisDelegateBinding, DynamicBlueprintBinding)

public:
    std::vector<BlueprintInputAxisDelegateBinding> InputAxisDelegateBindings;
    void BindInput(Actor& actor, InputComponent& input) const override;
};

class InputKeyDelegateBinding : public DynamicBlueprintBinding {
    VESKA_CLASS(InputKeyDelegateBinding, DynamicBlueprintBinding)

public:
    std::vector<BlueprintInputKeyDelegateBinding> InputKeyDelegateBindings;
    void BindInput(Actor& actor, InputComponent& input) const override;
};

// Every binding object of the class and its parents, parents first.
std::vector<const DynamicBlueprintBinding*> CollectBindingObjects(const Class* cls);

}  // namespace veska
