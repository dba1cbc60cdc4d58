#pragma once
// Reads and writes members of the neighbouring game objects by registered member name; calls go
// through CallByName. A read or write on an invalid reference is skipped, and so is one whose
// target's class has no such member: the neighbour is then treated as absent.
#include <utility>

#include "engine/object/Class.h"
#include "engine/object/Property.h"

namespace veska::game {

// Writes a member of the target by registered name; skipped when the target is invalid or has no
// member of that name and type.
template <class T>
bool SetMemberIfPresent(Object* target, const char* member, const T& value) {
    if (!target) return false;
    Property* property = target->FindProperty(Name(member));
    T* storage = property ? property->ValuePtrAs<T>(target) : nullptr;
    if (!storage) return false;
    *storage = value;
    return true;
}

// A member of the target by registered name; T{} when the target is invalid or has no member of
// that name and type.
template <class T>
T GetMemberIfPresent(Object* target, const char* member) {
    if (!target) return T{};
    Property* property = target->FindProperty(Name(member));
    const T* storage = property ? property->ValuePtrAs<T>(target) : nullptr;
    return storage ? *storage : T{};
}

// Sets an object-reference member of the target (any referenced class) by registered name.
inline bool SetObjectMemberIfPresent(Object* target, const char* member, Object* value) {
    if (!target) return false;
    Property* property = target->FindProperty(Name(member));
    if (!property || !property->Type().setObject) return false;
    property->Type().setObject(property->ValuePtr(target), value);
    return true;
}

}  // namespace veska::game
