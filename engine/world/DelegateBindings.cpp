/*
 * Describes binding records to the reflection system and applies them to an actor, either to its
 * components' multicast delegates or to its input component. The collector gathers binding objects
 * from a class chain, parents first. That order matters for input: a child's overriding record can
 * only drop a parent's binding that has already been made. The three input kinds share one
 * routine, which removes, binds and then copies the flags, while component records are resolved
 * through property names and a bad record is reported and skipped.
 */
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

// The static pointer is set on the first call, and later calls return the same struct. Each
// property pairs a text name with a member pointer, so renaming a member leaves the reflected name
// as it was until the string is changed too.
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

// The flags every input binding record ends with, in the engine's member order.
template <class B>
void AddInputBindingFlags(StructBuilder<B>& b) {
    // The records have no common base, so this relies on each of them having members with exactly
    // these names. A record type lacking one fails to compile.
    b.Property("bConsumeInput", &B::bConsumeInput, kMember)
        .Property("bExecuteWhenPaused", &B::bExecuteWhenPaused, kMember)
        .Property("bOverrideParentBinding", &B::bOverrideParentBinding, kMember)
        .Property("FunctionNameToBind", &B::FunctionNameToBind, kMember);
}

ScriptStruct* BlueprintInputActionDelegateBinding::StaticStruct() {
    using B = BlueprintInputActionDelegateBinding;
    static ScriptStruct* s = FindOrCreateStruct("/Script/Engine", "BlueprintInputActionDelegateBinding", MakeStructOps<B>(false, false), [](ScriptStruct& st) {
        StructBuilder<B> b(st);
        // The record's own members are added before the shared ones, which keeps the properties in
        // the order the struct declares them.
        b.Property("InputActionName", &B::InputActionName, kMember).Property("InputKeyEvent", &B::InputKeyEvent, kMember);
        AddInputBindingFlags(b);
    });
    return s;
}

ScriptStruct* BlueprintInputAxisDelegateBinding::StaticStruct() {
    using B = BlueprintInputAxisDelegateBinding;
    static ScriptStruct* s = FindOrCreateStruct("/Script/Engine", "BlueprintInputAxisDelegateBinding", MakeStructOps<B>(false, false), [](ScriptStruct& st) {
        StructBuilder<B> b(st);
        b.Property("InputAxisName", &B::InputAxisName, kMember);
        AddInputBindingFlags(b);
    });
    return s;
}

ScriptStruct* BlueprintInputKeyDelegateBinding::StaticStruct() {
    using B = BlueprintInputKeyDelegateBinding;
    static ScriptStruct* s = FindOrCreateStruct("/Script/Engine", "BlueprintInputKeyDelegateBinding", MakeStructOps<B>(false, false), [](ScriptStruct& st) {
        StructBuilder<B> b(st);
        b.Property("InputKey", &B::InputKey, kMember)
            .Property("bShift", &B::bShift, kMember)
            .Property("bCtrl", &B::bCtrl, kMember)
            .Property("bAlt", &B::bAlt, kMember)
            .Property("bCmd", &B::bCmd, kMember)
            .Property("InputKeyEvent", &B::InputKeyEvent, kMember);
        AddInputBindingFlags(b);
    });
    return s;
}

VESKA_IMPLEMENT_CLASS(DynamicBlueprintBinding, "/Script/Engine", "DynamicBlueprintBinding", "Engine", ClassFlags::Abstract)
void DynamicBlueprintBinding::RegisterReflection(ClassBuilder<DynamicBlueprintBinding>&) {}

// Resolves each record in two steps by name: from the actor to the component one of its properties
// holds, then from that component to its delegate. A failed step skips just that record.
void ComponentDelegateBinding::BindDynamicDelegates(Actor& actor) const {
    for (const auto& entry : ComponentDelegateBindings) {
        Property* componentProp = actor.FindProperty(entry.ComponentPropertyName);
        // Three cases end as a null component and share one warning: no such property, a property
        // type without an object getter, and a property that holds no object yet. Components must
        // therefore be assigned to the actor's properties before this runs.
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
        // The handler is passed on by name, and nothing here checks that the actor has such a
        // function.
        delegate->AddDynamic(&actor, entry.FunctionNameToBind);
    }
}

VESKA_IMPLEMENT_CLASS(ComponentDelegateBinding, "/Script/Engine", "ComponentDelegateBinding", "Engine", 0)
void ComponentDelegateBinding::RegisterReflection(ClassBuilder<ComponentDelegateBinding>& b) {
    b.Property("ComponentDelegateBindings", &ComponentDelegateBinding::ComponentDelegateBindings, kMember);
}

namespace {
// Binds each record: an overriding record first drops the parent's bindings of the same input.
template <class Entry, class Remove, class Bind>
void ApplyInputRecords(const std::vector<Entry>& entries, Remove remove, Bind bind) {
    // Removal comes before binding, since the other order would let a record delete the binding it
    // had just made. Without the override flag the new binding is added beside the inherited ones.
    for (const Entry& entry : entries) {
        if (entry.bOverrideParentBinding) remove(entry);
        // The bind callbacks return a reference, so the two flags are written to the binding
        // itself and not to a copy. It is used at once and not held across the next bind call.
        auto& binding = bind(entry);
        binding.consume = entry.bConsumeInput;
        binding.executeWhenPaused = entry.bExecuteWhenPaused;
    }
}
}  // namespace

// Removal is asked for by action name and event together, so a record for Pressed doesn't ask to
// drop bindings of another event. The explicit reference return type keeps the lambda from
// returning a copy.
void InputActionDelegateBinding::BindInput(Actor& actor, InputComponent& input) const {
    ApplyInputRecords(
        InputActionDelegateBindings, [&](const auto& e) { input.RemoveActionBindings(e.InputActionName, e.InputKeyEvent); },
        [&](const auto& e) -> auto& { return input.BindAction(e.InputActionName, e.InputKeyEvent, &actor, e.FunctionNameToBind); });
}

VESKA_IMPLEMENT_CLASS(InputActionDelegateBinding, "/Script/Engine", "InputActionDelegateBinding", "Engine", 0)
void InputActionDelegateBinding::RegisterReflection(ClassBuilder<InputActionDelegateBinding>& b) {
    b.Property("InputActionDelegateBindings", &InputActionDelegateBinding::InputActionDelegateBindings, kMember);
}

// An axis record carries no event, so the name alone selects which bindings an override removes.
void InputAxisDelegateBinding::BindInput(Actor& actor, InputComponent& input) const {
    ApplyInputRecords(
        InputAxisDelegateBindings, [&](const auto& e) { input.RemoveAxisBindings(e.InputAxisName); },
        [&](const auto& e) -> auto& { return input.BindAxis(e.InputAxisName, &actor, e.FunctionNameToBind); });
}

VESKA_IMPLEMENT_CLASS(InputAxisDelegateBinding, "/Script/Engine", "InputAxisDelegateBinding", "Engine", 0)
void InputAxisDelegateBinding::RegisterReflection(ClassBuilder<InputAxisDelegateBinding>& b) {
    b.Property("InputAxisDelegateBindings", &InputAxisDelegateBinding::InputAxisDelegateBindings, kMember);
}

void InputKeyDelegateBinding::BindInput(Actor& actor, InputComponent& input) const {
    ApplyInputRecords(
        InputKeyDelegateBindings, [&](const auto& e) { input.RemoveKeyBindings(e.InputKey, e.InputKeyEvent); },
        [&](const auto& e) -> auto& { return input.BindKey(e.InputKey, e.InputKeyEvent, &actor, e.FunctionNameToBind); });
}

VESKA_IMPLEMENT_CLASS(InputKeyDelegateBinding, "/Script/Engine", "InputKeyDelegateBinding", "Engine", 0)
void InputKeyDelegateBinding::RegisterReflection(ClassBuilder<InputKeyDelegateBinding>& b) {
    b.Property("InputKeyDelegateBindings", &InputKeyDelegateBinding::InputKeyDelegateBindings, kMember);
}

// Walks from the class up to its root, then reads that chain backwards. For C derived from B
// derived from A, the chain is C, B, A and the result lists A's objects, then B's, then C's. A
// null class gives an empty list. The returned pointers are plain and don't own the binding
// objects.
std::vector<const DynamicBlueprintBinding*> CollectBindingObjects(const Class* cls) {
    std::vector<const Class*> chain;
    for (const Class* c = cls; c; c = c->GetSuperClass()) chain.push_back(c);
    std::vector<const DynamicBlueprintBinding*> out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        // Only a DynamicClass has binding objects. Other classes in the chain are passed over
        // without ending the walk, so a dynamic parent above one still counts.
        const auto* dynamic = dynamic_cast<const DynamicClass*>(*it);
        if (!dynamic) continue;
        for (const auto& ref : dynamic->DynamicBindingObjects)
            if (auto* binding = Cast<DynamicBlueprintBinding>(ref.Get())) out.push_back(binding);
    }
    return out;
}

}  // namespace veska
