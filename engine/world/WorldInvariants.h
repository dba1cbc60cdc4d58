#pragma once
// Rules a running game keeps whatever the player does, checked after every frame by long random
// runs (`veska --soak`). The game module registers its rules from a static initialiser, as it
// registers its classes; the soak makes a fresh set for each run. A rule may remember values from
// frame to frame (by object, through ObjectMemory), so that it can check how they move.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/Object.h"

namespace veska {

class World;

class WorldInvariant {
public:
    virtual ~WorldInvariant() = default;
    // Empty while the rule holds; otherwise one line saying what broke it (object and values).
    virtual std::string Check(World& world) = 0;
};

using WorldInvariantFactory = std::unique_ptr<WorldInvariant> (*)();
// Returns true, so that a registration can initialise a static.
bool RegisterWorldInvariant(const char* name, WorldInvariantFactory make);

struct NamedWorldInvariant {
    std::string name;
    std::unique_ptr<WorldInvariant> rule;
};
// One fresh instance of every registered rule, in registration order.
std::vector<NamedWorldInvariant> MakeWorldInvariants();

// What a rule remembers of each object since the last frame; entries of destroyed objects go when
// Forget is called (the soak's rules call it each frame, so that travel does not pile them up).
template <class T>
class ObjectMemory {
public:
    // The value remembered for the object, or nullptr the first time it is seen.
    T* Find(const Object* object) {
        const ObjectHandle handle(object);
        for (auto& [h, value] : entries_)
            if (h == handle) return &value;
        return nullptr;
    }
    void Set(const Object* object, T value) {
        if (T* known = Find(object)) *known = std::move(value);
        else entries_.emplace_back(ObjectHandle(object), std::move(value));
    }
    void ForgetDestroyed() {
        std::erase_if(entries_, [](const auto& entry) { return entry.first.Get() == nullptr; });
    }
    size_t Size() const { return entries_.size(); }

private:
    std::vector<std::pair<ObjectHandle, T>> entries_;
};

}  // namespace veska
