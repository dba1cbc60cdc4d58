#pragma once
// Delegates: a single one names an (object, function) pair; multicast delegates (event dispatchers)
// hold a list of them. Broadcast calls each bound function by name; bindings to destroyed objects
// are skipped.
#include <any>
#include <vector>

#include "engine/object/Function.h"
#include "engine/object/Object.h"

namespace veska {

class ScriptDelegate {
public:
    ScriptDelegate() = default;
    ScriptDelegate(Object* object, Name function) : object_(object), function_(function) {}
    void BindUFunction(Object* object, Name function) { *this = ScriptDelegate(object, function); }
    Object* GetObject() const { return object_.Get(); }
    Name GetFunctionName() const { return function_; }
    bool IsBound() const { return object_.Get() != nullptr && !function_.IsNone(); }
    friend bool operator==(const ScriptDelegate& a, const ScriptDelegate& b) { return a.GetObject() == b.GetObject() && a.function_ == b.function_; }

private:
    ObjectHandle object_;
    Name function_;
};

class MulticastDelegate {
public:
    // Adds the delegate unless it is already bound (what a graph's "add unique" does).
    void AddUnique(const ScriptDelegate& delegate) { AddDynamic(delegate.GetObject(), delegate.GetFunctionName()); }
    void AddDynamic(Object* object, Name function);
    void RemoveDynamic(Object* object, Name function);
    void Clear() { bindings_.clear(); }
    bool IsBound() const;
    bool Contains(const Object* object, Name function) const;
    size_t Count() const { return bindings_.size(); }
    // The functions of `object` bound here, in binding order (inspection).
    std::vector<Name> FunctionsBoundTo(const Object* object) const;
    // Calls every bound function with the given argument values, in order.
    void Broadcast(std::vector<std::any> args = {}) const;
    friend bool operator==(const MulticastDelegate&, const MulticastDelegate&) { return true; }

private:
    struct Binding {
        ObjectHandle object;
        Name function;
    };
    std::vector<Binding> bindings_;
};

}  // namespace veska
