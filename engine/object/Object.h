#pragma once
// The base of every engine and game object. Objects live in the object table and are referred to
// by ObjectRef handles (slot index + serial), which turn invalid when the object is destroyed
// instead of dangling.
#include <cstdint>
#include <map>
#include <string>
#include <type_traits>

#include "engine/core/Check.h"
#include "engine/core/Name.h"
#include "engine/object/ClassMacros.h"
#include "engine/object/Flags.h"

namespace veska {

class Class;
class Object;
class World;
class Property;
class Function;
class ParamBlock;

namespace detail {
// The object table's slots as handles read them: a handle is resolved on almost every use (each
// child of a widget walk, each component of a trace), so the lookup is inline and the table
// publishes where its slots are whenever they move.
struct ObjectSlot {
    Object* object = nullptr;
    uint32_t serial = 0;  // 0: a free slot
};
struct ObjectSlotView {
    const ObjectSlot* slots = nullptr;
    uint32_t count = 0;
};
inline ObjectSlotView g_objectSlots;
}  // namespace detail

// A handle to an object: valid until the object is destroyed.
class ObjectHandle {
public:
    ObjectHandle() = default;
    explicit ObjectHandle(const Object* object);
    Object* Get() const {
        const detail::ObjectSlotView view = detail::g_objectSlots;
        if (serial_ == 0 || index_ >= view.count) return nullptr;
        const detail::ObjectSlot& slot = view.slots[index_];
        return slot.serial == serial_ ? slot.object : nullptr;
    }
    bool IsNull() const { return serial_ == 0; }
    // One number per object ever made, for hashing (a freed object's key is never reused).
    uint64_t Key() const { return (uint64_t{index_} << 32) | serial_; }
    friend bool operator==(ObjectHandle a, ObjectHandle b) { return a.index_ == b.index_ && a.serial_ == b.serial_; }

private:
    uint32_t index_ = 0;
    uint32_t serial_ = 0;  // 0: no object
};

// A typed, non-owning reference to an engine object, as reflected members hold them.
template <class T>
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}
    ObjectRef(const T* object) : handle_(object) {}  // NOLINT: references are assigned from pointers
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    ObjectRef(const ObjectRef<U>& other) : handle_(other.Handle()) {}

    T* Get() const { return static_cast<T*>(handle_.Get()); }
    T* operator->() const {
        T* object = Get();
        VESKA_CHECK_TEXT(object != nullptr, "dereference of an invalid object reference");
        return object;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }
    ObjectHandle Handle() const { return handle_; }
    void Reset() { handle_ = ObjectHandle(); }
    friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.Get() == b.Get(); }
    friend bool operator==(const ObjectRef& a, const T* b) { return a.Get() == b; }

private:
    ObjectHandle handle_;
};

class Object {
    VESKA_CLASS(Object, Object)

public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Class* GetClass() const { return class_; }
    Name GetFName() const { return name_; }
    const std::string& GetName() const { return name_.str(); }
    Object* GetOuter() const { return outer_; }
    // "/Package/Path.Object" for an object in a package; subobjects are joined with ":" then ".".
    std::string GetPathName() const;
    uint32_t GetFlags() const { return flags_; }
    bool HasFlags(uint32_t flags) const { return (flags_ & flags) != 0; }
    void SetFlags(uint32_t flags) { flags_ |= flags; }
    bool IsDefaultObject() const { return HasFlags(ObjectFlags::ClassDefaultObject); }
    bool IsA(const Class* cls) const;
    template <class T>
    bool IsA() const { return IsA(T::StaticClass()); }
    // The first outer that is of the given class, or nullptr.
    Object* FindOuterOfClass(const Class* cls) const;

    // The world this object belongs to (through its outers), or nullptr.
    virtual World* GetWorld() const;

    // Reflection: find a function up the class chain and call it with a parameter block.
    Function* FindFunction(Name name) const;
    void ProcessEvent(Function* function, ParamBlock& params);
    // Calls a function by name; false (and a warning) when the class has none.
    bool CallFunctionByName(Name name, ParamBlock& params);
    bool CallFunctionByName(Name name);
    Property* FindProperty(Name name) const;

    // Called by the object table just before the object is deleted.
    virtual void BeginDestroy() {}

private:
    friend class ObjectTable;
    friend class Class;
    Class* class_ = nullptr;
    Object* outer_ = nullptr;
    Name name_;
    uint32_t flags_ = 0;
    uint32_t index_ = 0;
    uint32_t serial_ = 0;
    friend class ObjectHandle;
    friend class MetaClassFixup;
};

// What the next constructed object is: set by NewObject around the C++ constructor.
struct ObjectInitializer {
    Class* cls = nullptr;
    Object* outer = nullptr;
    Name name;
    uint32_t flags = 0;
};

// Creates an object of the given class (which must be T or derive from it).
Object* NewObjectOfClass(Class* cls, Object* outer, Name name = {}, uint32_t flags = 0);
template <class T>
T* NewObject(Object* outer, Name name = {}, Class* cls = nullptr, uint32_t flags = 0) {
    return static_cast<T*>(NewObjectOfClass(cls ? cls : T::StaticClass(), outer, name, flags));
}
// Destroys the object and its inner objects at once; their handles turn invalid.
void DestroyObject(Object* object);
// Destroys every object whose outer chain contains the given object (not the object itself),
// innermost first.
void DestroyInnerObjects(Object* outer);

// Finds a direct inner object by name.
Object* FindObjectIn(const Object* outer, Name name);
// Finds an object by its path name ("/Game/Pkg.Name" or "/Game/Pkg").
Object* FindObjectByPath(const std::string& path);
// The number of live objects (tests use it to see that teardown frees everything).
int LiveObjectCount();
// The live objects by class name, leaving out classes and what a class makes once, on first use,
// for the rest of the run (its default object and the objects inside it): what a run makes and
// should free again (the soak watches it across travel).
std::map<std::string, int> LiveInstancesByClass();

bool IsValid(const Object* object);
template <class T>
bool IsValid(const ObjectRef<T>& ref) { return ref.Get() != nullptr; }

// Casts that follow the engine's rules: Cast gives nullptr on a wrong class; CastChecked lets
// nothing through and stops the program on an object of another class.
template <class T>
T* Cast(Object* object) { return object && object->IsA(T::StaticClass()) ? static_cast<T*>(object) : nullptr; }
template <class T, class U>
T* Cast(const ObjectRef<U>& ref) { return Cast<T>(static_cast<Object*>(ref.Get())); }
[[noreturn]] void FailCast(const Object* object, const Class* to);
template <class T>
T* CastChecked(Object* object) {
    if (object == nullptr) return nullptr;
    if (!object->IsA(T::StaticClass())) FailCast(object, T::StaticClass());
    return static_cast<T*>(object);
}

}  // namespace veska
