/*
 * Keeps the live objects in one slot table and makes, names, calls, finds and destroys them
 * through it. On creation a thread-local initializer is set around the factory call, and the
 * Object constructor takes a slot and then reads its class, flags, outer and name from there.
 * Lookup goes by outer and name, one path step at a time. Destruction runs the other way: inner
 * objects first, then the name entry, the slot and the memory.
 */
#include "engine/object/Object.h"

#include <algorithm>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/ScriptMessages.h"
#include "engine/object/Class.h"
#include "engine/object/Registration.h"

namespace veska {

// Each slot pairs an object with its serial, and handles read the slots through
// detail::g_objectSlots, so the view must be set again whenever the vector may have moved. Objects
// still in a slot when the table ends are deleted by it.
class ObjectTable {
public:
    using Slot = detail::ObjectSlot;

    static ObjectTable& Get() {
        static ObjectTable table;
        return table;
    }

    // Objects that live for the whole run (classes, packages, default objects) go with the table.
    ~ObjectTable() {
        for (auto it = slots_.rbegin(); it != slots_.rend(); ++it) {
            Object* object = it->object;
            // Cleared before the delete, so that a handle used during the destructor resolves to
            // nullptr, not to a half-destroyed object.
            it->object = nullptr;
            delete object;
        }
        // With a count of 0, handles that outlive the table resolve to nullptr without touching
        // the freed slots.
        detail::g_objectSlots = {};
    }

    void Add(Object* object) {
        uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<uint32_t>(slots_.size());
            slots_.push_back({});
            detail::g_objectSlots = {slots_.data(), static_cast<uint32_t>(slots_.size())};
        }
        // A reused slot gets a new serial, which keeps old handles invalid: a handle to slot 5
        // with serial 9 gives nullptr once slot 5 holds serial 40.
        slots_[index] = {object, nextSerial_++};
        object->index_ = index;
        object->serial_ = slots_[index].serial;
        ++live_;
    }

    void Remove(Object* object) {
        slots_[object->index_] = {};
        free_.push_back(object->index_);
        --live_;
    }

    // The upper half is the outer's slot index plus one, leaving 0 for "no outer": an outer in
    // slot 0 gives 1, one in slot 4 gives 5.
    static uint64_t Key(const Object* outer, Name name) {
        return (static_cast<uint64_t>(outer ? outer->index_ + 1 : 0) << 32) | name.id();
    }
    void SetName(Object* object, Object* outer, Name name) {
        object->outer_ = outer;
        object->name_ = name;
        // A second object with the same outer and name takes over the entry; the first stays alive
        // but is no longer found by name.
        byName_[Key(outer, name)] = ObjectHandle(object);
    }
    void ForgetName(Object* object) {
        auto it = byName_.find(Key(object->outer_, object->name_));
        // The entry may belong to a later object of the same name by now; it is erased only if it
        // still resolves to this one.
        if (it != byName_.end() && it->second.Get() == object) byName_.erase(it);
    }
    Object* FindByName(const Object* outer, Name name) const {
        auto it = byName_.find(Key(outer, name));
        return it == byName_.end() ? nullptr : it->second.Get();
    }

    // Objects in creation order of their slots' serials, newest first.
    std::vector<Object*> InnersOf(const Object* outer) const {
        std::vector<std::pair<uint32_t, Object*>> found;
        for (const Slot& s : slots_) {
            if (!s.object) continue;
            // Climbs the whole outer chain, so objects nested at any depth are found, not just
            // direct ones.
            for (Object* o = s.object->outer_; o; o = o->outer_)
                if (o == outer) {
                    found.push_back({s.serial, s.object});
                    break;
                }
        }
        // An object made inside an existing outer has the higher serial, so newest first puts it
        // ahead of its outer: package 1, actor 2 and component 3 give component, actor for the
        // package.
        std::sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.first > b.first; });
        std::vector<Object*> out;
        for (auto& f : found) out.push_back(f.second);
        return out;
    }

    int Live() const { return live_; }
    template <class Fn>
    void ForEach(Fn&& fn) const {
        for (const Slot& slot : slots_)
            if (slot.object) fn(*slot.object);
    }
    uint32_t NextUniqueNumber(Name base) { return ++uniqueCounters_[base]; }

private:
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    std::unordered_map<uint64_t, ObjectHandle> byName_;
    std::unordered_map<Name, uint32_t> uniqueCounters_;
    // Starts at 1 because serial 0 marks a free slot and a null handle.
    uint32_t nextSerial_ = 1;
    int live_ = 0;
};

namespace {
thread_local ObjectInitializer* t_initializer = nullptr;
}

ObjectHandle::ObjectHandle(const Object* object) {
    if (object) {
        index_ = object->index_;
        serial_ = object->serial_;
    }
}


Object::Object() {
    ObjectTable& table = ObjectTable::Get();
    table.Add(this);
    if (ObjectInitializer* init = t_initializer) {
        // Taken once and cleared, so that another object constructed directly inside a derived
        // constructor does not pick up this class, outer and name.
        t_initializer = nullptr;
        class_ = init->cls;
        flags_ = init->flags;
        Name name = init->name;
        // The counter runs per class name, across all outers, and its first value is 1: unnamed
        // objects of a class "Door" become "Door_0", then "Door_1".
        if (name.IsNone() && class_) name = Name(class_->GetName() + "_" + std::to_string(table.NextUniqueNumber(class_->GetFName()) - 1));
        table.SetName(this, init->outer, name);
    }
}

Object::~Object() = default;

VESKA_IMPLEMENT_CLASS(Object, "/Script/CoreUObject", "Object", "Engine", 0)
void Object::RegisterReflection(ClassBuilder<Object>&) {}

std::string Object::GetPathName() const {
    if (!outer_) return GetName();
    std::string outerPath = outer_->GetPathName();
    // Objects directly in a package are joined with ".", deeper subobjects with ":" then ".".
    bool outerIsPackage = outer_->outer_ == nullptr;
    // Only the step below an object that sits directly in a package uses ":": package "/Game/Pkg",
    // then A, B and C nested in turn, give "/Game/Pkg.A:B.C".
    bool outerInPackage = !outerIsPackage && outer_->outer_->outer_ == nullptr;
    return outerPath + (outerIsPackage ? "." : outerInPackage ? ":" : ".") + GetName();
}

bool Object::IsA(const Class* cls) const { return class_ && cls && class_->IsChildOf(cls); }

Object* Object::FindOuterOfClass(const Class* cls) const {
    for (Object* o = outer_; o; o = o->outer_)
        if (o->IsA(cls)) return o;
    return nullptr;
}

// Each outer is asked in turn until an override answers; the top of the chain gives nullptr.
World* Object::GetWorld() const { return outer_ ? outer_->GetWorld() : nullptr; }

Function* Object::FindFunction(Name name) const { return class_ ? class_->FindFunctionByName(name) : nullptr; }
Property* Object::FindProperty(Name name) const { return class_ ? class_->FindPropertyByName(name) : nullptr; }

namespace {
// Calls by name nested this deep are a loop in content (a dispatcher bound to a handler that
// broadcasts it again), not a design: the innermost call is refused so the stack unwinds.
constexpr int kMaxCallDepth = 250;
thread_local int t_callDepth = 0;
}  // namespace

void Object::ProcessEvent(Function* function, ParamBlock& params) {
    if (!function) return;
    if (t_callDepth >= kMaxCallDepth) {
        ScriptError("Script calls nested deeper than %d: the call of %s on %s is skipped", kMaxCallDepth,
                    function->GetFName().str().c_str(), GetPathName().c_str());
        return;
    }
    // A block with too few values is replaced whole, in the caller's own variable, so values
    // already in it are dropped. The overload that takes only a name passes a default block
    // through here.
    if (params.Count() < function->Params().size()) params = ParamBlock(*function);
    struct Depth {
        Depth() { ++t_callDepth; }
        // The destructor lowers the count on every way out, an exception included.
        ~Depth() { --t_callDepth; }
    } depth;
    function->Invoke(this, params);
}

bool Object::CallFunctionByName(Name name, ParamBlock& params) {
    Function* function = FindFunction(name);
    if (!function) {
        log::Write(log::Level::Warning, "LogObject",
                   Printf("Failed to find function %s in %s", name.str().c_str(), GetPathName().c_str()));
        return false;
    }
    ProcessEvent(function, params);
    // True means that the function was found, even if ProcessEvent refused the call for its depth.
    return true;
}

bool Object::CallFunctionByName(Name name) {
    ParamBlock params;
    return CallFunctionByName(name, params);
}

Object* NewObjectOfClass(Class* cls, Object* outer, Name name, uint32_t flags) {
    VESKA_CHECK_TEXT(cls != nullptr, "NewObject with no class");
    return cls->CreateInstance(outer, name, flags);
}

// Used by Class: constructs through the class's factory with the initializer in place.
Object* ConstructWithInitializer(Object* (*factory)(), ObjectInitializer init) {
    ObjectInitializer* previous = t_initializer;
    t_initializer = &init;
    Object* object = factory();
    // Put back for a construction that began before the outer one's Object constructor had taken
    // its initializer; it also drops the pointer to the local init.
    t_initializer = previous;
    return object;
}

// Gives a raw-constructed bootstrap object (a package or class object) its name and outer.
void NameBootstrapObject(Object* object, Object* outer, Name name) { ObjectTable::Get().SetName(object, outer, name); }

void DestroyObject(Object* object) {
    if (!object) return;
    // Inner objects go first: none may outlive its outer with a dangling outer pointer.
    DestroyInnerObjects(object);
    // The inner objects are already deleted here, so an override can't use raw pointers to them;
    // handles give nullptr.
    object->BeginDestroy();
    ObjectTable& table = ObjectTable::Get();
    // Must come before Remove: ForgetName compares through the handle, which no longer resolves
    // once the slot is cleared, and the entry would stay behind.
    table.ForgetName(object);
    table.Remove(object);
    delete object;
}

void DestroyInnerObjects(Object* outer) {
    // All inner objects get BeginDestroy before the first is deleted, so they can still reach each
    // other in it. The second loop collects them again, which takes in objects made meanwhile.
    for (Object* inner : ObjectTable::Get().InnersOf(outer)) inner->BeginDestroy();
    for (Object* inner : ObjectTable::Get().InnersOf(outer)) {
        ObjectTable& table = ObjectTable::Get();
        table.ForgetName(inner);
        table.Remove(inner);
        delete inner;
    }
}

Object* FindObjectIn(const Object* outer, Name name) { return ObjectTable::Get().FindByName(outer, name); }

Object* FindObjectByPath(const std::string& path) {
    size_t dot = path.find('.');
    Object* current = FindObjectIn(nullptr, Name(path.substr(0, dot)));
    while (current && dot != std::string::npos) {
        // Both separators are treated alike after the first ".": "/Game/Pkg.A:B" looks up
        // "/Game/Pkg", then A in it, then B in A. A step that finds nothing ends the walk with
        // nullptr.
        size_t next = path.find_first_of(".:", dot + 1);
        current = FindObjectIn(current, Name(path.substr(dot + 1, next == std::string::npos ? std::string::npos : next - dot - 1)));
        dot = next;
    }
    return current;
}

int LiveObjectCount() { return ObjectTable::Get().Live(); }

std::map<std::string, int> LiveInstancesByClass() {
    const auto isTemplate = [](const Object& object) {
        // Starts at the object itself, so default objects and classes are left out along with
        // everything nested in them.
        for (const Object* o = &object; o; o = o->GetOuter())
            if (o->IsDefaultObject() || dynamic_cast<const Class*>(o)) return true;
        return false;
    };
    std::map<std::string, int> counts;
    ObjectTable::Get().ForEach([&](const Object& object) {
        if (!isTemplate(object)) ++counts[object.GetClass() ? object.GetClass()->GetName() : std::string("Object")];
    });
    return counts;
}

bool IsValid(const Object* object) { return object != nullptr && ObjectHandle(object).Get() == object; }

void FailCast(const Object* object, const Class* to) {
    std::string from = (object->GetClass() ? object->GetClass()->GetName() : std::string("Object")) + " " + object->GetPathName();
    VESKA_FATAL(Printf("Cast of %s to %s failed", from.c_str(), to->GetName().c_str()));
}

}  // namespace veska
