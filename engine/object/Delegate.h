#pragma once
// Multicast delegates (event dispatchers): a list of (object, function name) pairs. Broadcast
// calls each bound function by name; bindings to destroyed objects are skipped.
#include <any>
#include <vector>

#include "engine/object/Function.h"
#include "engine/object/Object.h"

namespace veska {

class MulticastDelegate {
public:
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
