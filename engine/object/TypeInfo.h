#pragma once
// Value types known to reflection. Every reflected member, parameter, struct member and array
// element has a TypeDesc, generated from its C++ type by TypeOf<T>(). A TypeDesc carries the value
// operations the engine needs to make, copy and convert values it only knows by type.
#include <any>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Name.h"
#include "engine/core/Text.h"
#include "engine/object/Object.h"

namespace veska {

class Class;
class Enum;
class ScriptStruct;
class MulticastDelegate;
class ScriptDelegate;

enum class TypeKind : uint8_t { Bool, Byte, Enum, Int, Int64, Float, String, Text, Name, Object, Class, Struct, Array, Delegate };

struct TypeDesc {
    TypeKind kind;
    std::string (*name)();          // as dumps print it: "int32", "TArray<Goal>", "CreditSystem_C*"
    std::any (*makeDefault)();      // a default value in a std::any of the C++ type
    std::any (*read)(const void*);  // copies a stored value into a std::any
    bool (*write)(void*, const std::any&);  // stores a std::any of the C++ type; false on a type mismatch
    Class* (*objectClass)() = nullptr;      // Object and Class kinds: the referenced (meta) class
    Class* (*classBase)() = nullptr;        // Class kind: the class a referenced class derives from
    ScriptStruct* (*structType)() = nullptr;
    Enum* (*enumType)() = nullptr;
    const TypeDesc* inner = nullptr;  // Array: the element type
    // Array access on stored values.
    size_t (*arrayNum)(const void*) = nullptr;
    void (*arrayResize)(void*, size_t) = nullptr;
    void* (*arrayAt)(void*, size_t) = nullptr;
    // Object and Class kinds: read and store the referenced object.
    Object* (*getObject)(const void*) = nullptr;
    void (*setObject)(void*, Object*) = nullptr;
    // The storage inside a std::any holding a value of this type (nullptr for another type), so that
    // values known only by TypeDesc can be written in place (parameter blocks filled from content).
    void* (*anyStorage)(std::any&) = nullptr;
};

template <class T>
const TypeDesc& TypeOf();

// A reference to a class object that must be T or derive from it (a class-valued member).
template <class T>
class ClassRef {
public:
    using Base = T;  // what a referenced class must derive from
    ClassRef() = default;
    ClassRef(Class* cls) : cls_(cls) {}  // NOLINT
    Class* Get() const { return cls_.Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    friend bool operator==(const ClassRef& a, const ClassRef& b) { return a.Get() == b.Get(); }

private:
    ObjectRef<Class> cls_;
};

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsObjectRef : std::false_type {};
template <class T>
struct IsObjectRef<ObjectRef<T>> : std::true_type {};
template <class T>
struct IsClassRef : std::false_type {};
template <class T>
struct IsClassRef<ClassRef<T>> : std::true_type {};

// Game and engine enums are found through an ADL function StaticEnumOf(T) next to the enum.
template <class T>
concept ReflectedEnum = std::is_enum_v<T> && requires(T value) {
    { StaticEnumOf(value) } -> std::same_as<Enum*>;
};
// Structs declare T::StaticStruct(); engine value types (vectors, colours) an ADL StaticStructOf(T).
template <class T>
concept MemberStruct = requires { { T::StaticStruct() } -> std::same_as<ScriptStruct*>; };
template <class T>
concept AdlStruct = requires(const T& value) { { StaticStructOf(value) } -> std::same_as<ScriptStruct*>; };
template <class T>
concept ReflectedStruct = MemberStruct<T> || AdlStruct<T>;
template <class T>
ScriptStruct* StaticStructFor() {
    if constexpr (MemberStruct<T>) return T::StaticStruct();
    else return StaticStructOf(T{});
}

std::string StructTypeName(ScriptStruct* s);
std::string EnumTypeName(Enum* e);
std::string ClassTypeName(Class* c);
Class* ClassMetaClass();
// Class is incomplete here; these convert where it is known. A non-class object gives nullptr.
Object* ClassAsObject(Class* c);
Class* ObjectAsClass(Object* o);

template <class T>
std::string NameOf() {
    if constexpr (std::is_same_v<T, bool>) return "bool";
    else if constexpr (std::is_same_v<T, uint8_t>) return "uint8";
    else if constexpr (ReflectedEnum<T>) return EnumTypeName(StaticEnumOf(T{}));
    else if constexpr (std::is_same_v<T, int32_t>) return "int32";
    else if constexpr (std::is_same_v<T, int64_t>) return "int64";
    else if constexpr (std::is_same_v<T, float>) return "float";
    else if constexpr (std::is_same_v<T, std::string>) return "FString";
    else if constexpr (std::is_same_v<T, Text>) return "FText";
    else if constexpr (std::is_same_v<T, Name>) return "FName";
    else if constexpr (IsObjectRef<T>::value) return ClassTypeName(std::remove_pointer_t<decltype(std::declval<T>().Get())>::StaticClass()) + "*";
    else if constexpr (IsClassRef<T>::value) return "TSubclassOf<" + ClassTypeName(std::remove_pointer_t<decltype(std::declval<T>().Get())>::StaticClass()) + ">";
    else if constexpr (ReflectedStruct<T>) return StructTypeName(StaticStructFor<T>());
    else if constexpr (IsVector<T>::value) return "TArray<" + NameOf<typename T::value_type>() + ">";
    else if constexpr (std::is_same_v<T, MulticastDelegate>) return "MulticastDelegate";
    else if constexpr (std::is_same_v<T, ScriptDelegate>) return "Delegate";
    else static_assert(sizeof(T) == 0, "type is not reflectable");
}

template <class T>
constexpr TypeKind KindOf() {
    if constexpr (std::is_same_v<T, bool>) return TypeKind::Bool;
    else if constexpr (std::is_same_v<T, uint8_t>) return TypeKind::Byte;
    else if constexpr (ReflectedEnum<T>) return TypeKind::Enum;
    else if constexpr (std::is_same_v<T, int32_t>) return TypeKind::Int;
    else if constexpr (std::is_same_v<T, int64_t>) return TypeKind::Int64;
    else if constexpr (std::is_same_v<T, float>) return TypeKind::Float;
    else if constexpr (std::is_same_v<T, std::string>) return TypeKind::String;
    else if constexpr (std::is_same_v<T, Text>) return TypeKind::Text;
    else if constexpr (std::is_same_v<T, Name>) return TypeKind::Name;
    else if constexpr (IsObjectRef<T>::value) return TypeKind::Object;
    else if constexpr (IsClassRef<T>::value) return TypeKind::Class;
    else if constexpr (ReflectedStruct<T>) return TypeKind::Struct;
    else if constexpr (IsVector<T>::value) return TypeKind::Array;
    else return TypeKind::Delegate;
}

template <class T>
TypeDesc MakeTypeDesc() {
    TypeDesc d{KindOf<T>(), &NameOf<T>, [] { return std::any(T{}); },
               [](const void* p) { return std::any(*static_cast<const T*>(p)); },
               [](void* p, const std::any& v) {
                   const T* value = std::any_cast<T>(&v);
                   if (!value) return false;
                   if (static_cast<const void*>(value) != p) *static_cast<T*>(p) = *value;
                   return true;
               }};
    d.anyStorage = [](std::any& a) -> void* { return std::any_cast<T>(&a); };
    if constexpr (IsObjectRef<T>::value) {
        using Target = std::remove_pointer_t<decltype(std::declval<T>().Get())>;
        d.objectClass = [] { return Target::StaticClass(); };
        d.getObject = [](const void* p) -> Object* { return static_cast<const T*>(p)->Get(); };
        d.setObject = [](void* p, Object* o) { *static_cast<T*>(p) = T(static_cast<Target*>(o)); };
    } else if constexpr (IsClassRef<T>::value) {
        using Target = std::remove_pointer_t<decltype(std::declval<T>().Get())>;
        (void)sizeof(Target);
        d.objectClass = &ClassMetaClass;
        d.classBase = [] { return T::Base::StaticClass(); };
        d.getObject = [](const void* p) -> Object* { return ClassAsObject(static_cast<const T*>(p)->Get()); };
        d.setObject = [](void* p, Object* o) { *static_cast<T*>(p) = T(ObjectAsClass(o)); };
    } else if constexpr (ReflectedStruct<T>) {
        d.structType = [] { return StaticStructFor<T>(); };
    } else if constexpr (ReflectedEnum<T>) {
        d.enumType = [] { return StaticEnumOf(T{}); };
    } else if constexpr (IsVector<T>::value) {
        using E = typename T::value_type;
        d.inner = &TypeOf<E>();
        d.arrayNum = [](const void* p) { return static_cast<const T*>(p)->size(); };
        d.arrayResize = [](void* p, size_t n) { static_cast<T*>(p)->resize(n); };
        // std::vector<bool> keeps no addressable elements: such an array is read and written whole.
        if constexpr (!std::is_same_v<E, bool>) d.arrayAt = [](void* p, size_t i) -> void* { return &(*static_cast<T*>(p))[i]; };
    }
    return d;
}

}  // namespace detail

template <class T>
const TypeDesc& TypeOf() {
    static const TypeDesc desc = detail::MakeTypeDesc<T>();
    return desc;
}

}  // namespace veska
