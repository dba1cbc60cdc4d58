/*
 * Keeps an ordered list of object handles with function names and calls them through reflection.
 * Handles are resolved at each use, so a binding to a destroyed object stays in the list and in
 * Count, though IsBound ignores it.
 */
#include "engine/object/Delegate.h"

#include <algorithm>

#include "engine/object/CallByName.h"

namespace veska {

void MulticastDelegate::AddDynamic(Object* object, Name function) {
    if (!object || Contains(object, function)) return;  // a binding is added once
    bindings_.push_back({ObjectHandle(object), function});
}

void MulticastDelegate::RemoveDynamic(Object* object, Name function) {
    // A null object matches bindings whose handle no longer resolves, so it clears stale entries
    // of that function.
    std::erase_if(bindings_, [&](const Binding& b) { return b.object.Get() == object && b.function == function; });
}

bool MulticastDelegate::IsBound() const {
    return std::any_of(bindings_.begin(), bindings_.end(), [](const Binding& b) { return b.object.Get() != nullptr; });
}

bool MulticastDelegate::Contains(const Object* object, Name function) const {
    return std::any_of(bindings_.begin(), bindings_.end(),
                       [&](const Binding& b) { return b.object.Get() == object && b.function == function; });
}

std::vector<Name> MulticastDelegate::FunctionsBoundTo(const Object* object) const {
    std::vector<Name> out;
    for (const Binding& b : bindings_)
        if (b.object.Get() == object) out.push_back(b.function);
    return out;
}

void MulticastDelegate::Broadcast(std::vector<std::any> args) const {
    // A binding removed during the broadcast is therefore still called, and one added waits for
    // the next.
    std::vector<Binding> copy = bindings_;  // a handler may change the bindings
    for (const Binding& b : copy) {
        // Resolved just before the call, so an object destroyed by an earlier handler is skipped.
        Object* object = b.object.Get();
        if (!object) continue;
        Function* function = object->FindFunction(b.function);
        if (!function) {
            call_detail::ReportMissingFunction(*object, b.function);  // bound to a name the class does not have
            continue;
        }
        // Each handler gets a fresh block, so values written to it do not reach the next handler.
        ParamBlock params(*function);
        // Surplus arguments are dropped, and parameters without an argument keep their defaults.
        for (size_t i = 0; i < args.size() && i < params.Count(); ++i) params.At(i) = args[i];
        object->ProcessEvent(function, params);
    }
}

}  // namespace veska
