#pragma once
// A reflected member of a class or struct: its registered name, type and flags, and how to reach
// its storage inside a container (an object or a struct value).
#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/object/TypeInfo.h"

namespace veska {

class Property {
public:
    Property(Name name, const TypeDesc& type, uint64_t flags) : name_(name), type_(&type), flags_(flags) {}
    virtual ~Property() = default;

    Name GetFName() const { return name_; }
    const std::string& GetName() const { return name_.str(); }
    const TypeDesc& Type() const { return *type_; }
    uint64_t Flags() const { return flags_; }
    bool HasFlags(uint64_t flags) const { return (flags_ & flags) == flags; }

    // The storage of this member inside `container`: an Object* for class members, the struct
    // value's address for struct members.
    virtual void* ValuePtr(void* container) const = 0;
    void* ValuePtr(Object* object) const { return ValuePtr(static_cast<void*>(object)); }

    template <class T>
    T* ValuePtrAs(void* container) const {
        return &TypeOf<T>() == type_ ? static_cast<T*>(ValuePtr(container)) : nullptr;
    }
    template <class T>
    T* ValuePtrAs(Object* object) const { return ValuePtrAs<T>(static_cast<void*>(object)); }

private:
    Name name_;
    const TypeDesc* type_;
    uint64_t flags_;
};

// A member reached through a pointer to member of C. For classes, C derives from Object and the
// container is the object; for structs, the container is the struct value.
template <class C, class T>
class MemberProperty final : public Property {
public:
    MemberProperty(Name name, T C::*member, uint64_t flags) : Property(name, TypeOf<T>(), flags), member_(member) {}
    void* ValuePtr(void* container) const override {
        if constexpr (std::is_base_of_v<Object, C>) return &(static_cast<C*>(static_cast<Object*>(container))->*member_);
        else return &(static_cast<C*>(container)->*member_);
    }

private:
    T C::*member_;
};

}  // namespace veska
