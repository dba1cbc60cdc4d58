#include "engine/world/DelegateBindings.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/object/Class.h"
#include "engine/object/Delegate.h"
#include "engine/world/Actor.h"
#include "engine/world/InputComponent.h"

namespace veska {

namespace {
constexpr uint64_t kMember = PropertyFlags::Edit | PropertyFlags::BlueprintVisible | PropertyFlags::NativePublic;

void ReportBinding(const Actor& actor, const std::string& what) {
    log::Write(log::Level::Warning, "LogBlueprint", Printf("%s: %s", actor.GetClass()->GetPathName().c_str(), what.c_str()));
}
}  // namespace

ScriptStruct* BlueprintComponentDelegateBinding::StaticStruct() {
    static ScriptStruct* s = FindOrCreateStruct("/Script/Engine", "BlueprintComponentDelegateBinding", MakeStructOps<BlueprintComponentDelegateBinding>(false, false),
                                                [](ScriptStruct& st) {
        StructBuilder<BlueprintComponentDelegateBinding>(st)
            .Property("ComponentPropertyName", &BlueprintComponentDelegateBinding::ComponentPropertyName, kMember)
            .Property("DelegatePropertyName", &BlueprintComponentDelegateBinding::DelegatePropertyName, kMember)
            .Property("FunctionNameToBind", &BlueprintComponentDelegateBinding::FunctionNameToBind, kMember);
    });
    return s;
}

ScriptStruct* BlueprintInputActionDelegateBinding::StaticStruct() {
    static ScriptStruct* s = FindOrCreateStruct("/Script/Engine", "BlueprintInputActionDelegateBinding", MakeStructOps<BlueprintInputActionDelegateBinding>(false, false),
                                                [](ScriptStruct& st) {
        using B = BlueprintInputActionDelegateBinding;
        StructBuilder<B>(st)
            .Property("InputActionName", &B::InputActionName, kMember)
            .Property("InputKeyEvent", &B::InputKeyEvent, kMember)
            .Property("bConsumeInput", &B::bConsumeInput, kMember)
            .Property("bExecuteWhenPaused", &B::bExecuteWhenPaused, kMember)
            .Property("bOverrideParentBinding", &B::bOverrideParentBinding, kMember)
            .Property("FunctionNameToBind", &B::FunctionNameToBind, kMember);
    });
    return s;
}

ScriptStruct* BlueprintInputAxisDelegateBinding::StaticStruct() {
    static ScriptStruct* s = FindOrCreateStruct("/Script/Engine", "BlueprintInputAxisDelegateBinding", MakeStructOps<BlueprintInputAxisDelegateBinding>(false, false),
                                                [](ScriptStruct& st) {
        using B = BlueprintInputAxisDelegateBinding;
        StructBuilder<B>(st)
            .Property("InputAxisName", &B::InputAxisName, kMember)
            .Property("bConsumeInput", &B::bConsumeInput, kMember)
            .Property("bExecuteWhenPaused", &B::bExecuteWhenPaused, kMember)
            .Property("bOverrideParentBinding", &B::bOverrideParentBinding, kMember)
            .Property("FunctionNameToBind", &B::FunctionNameToBind, kMember);
    });
    return s;
}

ScriptStruct* BlueprintInputKeyDelegateBinding::StaticStruct() {
    static ScriptStruct* s = FindOrCreateStruct("/Script/Engine", "BlueprintInputKeyDelegateBinding", MakeStructOps<BlueprintInputKeyDelegateBinding>(false, false),
                                                [](ScriptStruct& st) {
        using B = BlueprintInputKeyDelegateBinding;
        StructBuilder<B>(st)
            .Property("InputKey", &B::InputKey, kMember)
            .Property("bShift", &B::bShift, kMember)
            .Property("bCtrl", &B::bCtrl, kMember)
            .Property("bAlt", &B::bAlt, kMember)
            .Property("bCmd", &B::bCmd, kMember)
            .Property("InputKeyEvent", &B::InputKeyEvent, kMember)
            .Property("bConsumeInput", &B::bConsumeInput, kMember)
            .Property("bExecuteWhenPaused", &B::bExecuteWhenPaused, kMember)
            .Property("bOverrideParentBinding", &B::bOverrideParentBinding, kMember)
            .Property("FunctionNameToBind", &B::FunctionNameToBind, kMember);
    });
    return s;
}

VESKA_IMPLEMENT_CLASS(DynamicBlueprintBinding, "/Script/Engine", "DynamicBlueprintBinding", "Engine", ClassFlags::Abstract)
void DynamicBlueprintBinding::RegisterReflection(ClassBuilder<DynamicBlueprintBinding>&) {}

void ComponentDelegateBinding::BindDynamicDelegates(Actor& actor) const {
    for (const auto& entry : ComponentDelegateBindings) {
        Property* componentProp = actor.FindProperty(entry.ComponentPropertyName);
        Object* component = componentProp && componentProp->Type().getObject ? componentProp->Type().getObject(componentProp->ValuePtr(&actor)) : nullptr;
        if (!component) {
            ReportBinding(actor, Printf("no component '%s' to bind '%s' to", entry.ComponentPropertyName.str().c_str(), entry.FunctionNameToBind.str().c_str()));
            continue;
        }
        Property* delegateProp = component->FindProperty(entry.DelegatePropertyName);
        auto* delegate = delegateProp ? delegateProp->ValuePtrAs<MulticastDelegate>(component) : nullptr;
        if (!delegate) {
            ReportBinding(actor, Printf("component '%s' has no event '%s'", entry.ComponentPropertyName.str().c_str(), entry.DelegatePropertyName.str().c_str()));
            continue;
        }
        delegate->AddDynamic(&actor, entry.FunctionNameToBind);
    }
}

VESKA_IMPLEMENT_CLASS(ComponentDelegateBinding, "/Script/Engine", "ComponentDelegateBinding", "Engine", 0)
void ComponentDelegateBinding::RegisterReflection(ClassBuilder<ComponentDelegateBinding>& b) {
    b.Property("ComponentDelegateBindings", &ComponentDelegateBinding::ComponentDelegateBindings, kMember);
}

void InputActionDelegateBinding::BindInput(Actor& actor, InputComponent& input) const {
    for (const auto& entry : InputActionDelegateBindings) {
        if (entry.bOverrideParentBinding) input.RemoveActionBindings(entry.InputActionName, entry.InputKeyEvent);
        auto& binding = input.BindAction(entry.InputActionName, entry.InputKeyEvent, &actor, entry.FunctionNameToBind);
        binding.consume = entry.bConsumeInput;
        binding.executeWhenPaused = entry.bExecuteWhenPaused;
    }
}

VESKA_IMPLEMENT_CLASS(InputActionDelegateBinding, "/Script/Engine", "InputActionDelegateBinding", "Engine", 0)
void InputActionDelegateBinding::RegisterReflection(ClassBuilder<InputActionDelegateBinding>& b) {
    b.Property("InputActionDelegateBindings", &InputActionDelegateBinding::InputActionDelegateBindings, kMember);
}

void InputAxisDelegateBinding::BindInput(Actor& actor, InputComponent& input) const {
    for (const auto& entry : InputAxisDelegateBindings) {
        if (entry.bOverrideParentBinding) input.RemoveAxisBindings(entry.InputAxisName);
        auto& binding = input.BindAxis(entry.InputAxisName, &actor, entry.FunctionNameToBind);
        binding.consume = entry.bConsumeInput;
        binding.executeWhenPaused = entry.bExecuteWhenPaused;
    }
}

VESKA_IMPLEMENT_CLASS(InputAxisDelegateBinding, "/Script/Engine", "InputAxisDelegateBinding", "Engine", 0)
void InputAxisDelegateBinding::RegisterReflection(ClassBuilder<InputAxisDelegateBinding>& b) {
    b.Property("InputAxisDelegateBindings", &InputAxisDelegateBinding::InputAxisDelegateBindings, kMember);
}

void InputKeyDelegateBinding::BindInput(Actor& actor, InputComponent& input) const {
    for (const auto& entry : InputKeyDelegateBindings) {
        if (entry.bOverrideParentBinding) input.RemoveKeyBindings(entry.InputKey, entry.InputKeyEvent);
        auto& binding = input.BindKey(entry.InputKey, entry.InputKeyEvent, &actor, entry.FunctionNameToBind);
        binding.consume = entry.bConsumeInput;
        binding.executeWhenPaused = entry.bExecuteWhenPaused;
    }
}

VESKA_IMPLEMENT_CLASS(InputKeyDelegateBinding, "/Script/Engine", "InputKeyDelegateBinding", "Engine", 0)
void InputKeyDelegateBinding::RegisterReflection(ClassBuilder<InputKeyDelegateBinding>& b) {
    b.Property("InputKeyDelegateBindings", &InputKeyDelegateBinding::InputKeyDelegateBindings, kMember);
}

std::vector<const DynamicBlueprintBinding*> CollectBindingObjects(const Class* cls) {
    std::vector<const Class*> chain;
    for (const Class* c = cls; c; c = c->GetSuperClass()) chain.push_back(c);
    std::vector<const DynamicBlueprintBinding*> out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const auto* dynamic = dynamic_cast<const DynamicClass*>(*it);
        if (!dynamic) continue;
        for (const auto& ref : dynamic->DynamicBindingObjects)
            if (auto* binding = Cast<DynamicBlueprintBinding>(ref.Get())) out.push_back(binding);
    }
    return out;
}

}  // namespace veska
