#pragma once
// Class objects. Every reflected class has one Class object in its package, made by its getter
// (StaticClass) and completed once by its builder: flags, members, functions and configuration
// name. Converted game classes are DynamicClass objects, which also carry their used assets and
// the templates their class initialisation builds.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/object/Dependency.h"
#include "engine/object/Function.h"
#include "engine/object/Object.h"
#include "engine/object/Property.h"

namespace veska {

class Class;
class DynamicClass;

// A package: the outermost object of a content path such as "/Game/Blueprints/Terminals/Terminal".
class Package : public Object {
    VESKA_CLASS(Package, Object)

public:
};
Package* FindOrCreatePackage(const std::string& name);
Package* FindPackage(const std::string& name);

// What a class hands the engine at start-up; everything its getter and builder need.
struct ClassInfo {
    std::string packageName;  // "/Game/Blueprints/Terminals/Terminal" or "/Script/Engine"
    std::string name;         // "Terminal_C" or "Actor"
    bool dynamic = false;     // a converted game class (a DynamicClass in a content package)
    std::string configName = "Engine";  // empty: the parent's
    uint32_t classFlags = 0;
    Class* (*parentGetter)() = nullptr;
    Object* (*factory)() = nullptr;  // a new C++ object of exactly this class
    void (*buildMembers)(Class&) = nullptr;
    void (*classInit)(DynamicClass&) = nullptr;
    DependencyListFn dependencyList = nullptr;
    DependencyListFn usedAssetList = nullptr;
    std::string ObjectPath() const { return packageName + "." + name; }
};

// Data that a layer above keeps per class (a user widget class's tree template): owned by the
// class, so that it lives and goes with it; found by its type.
class ClassExtension {
public:
    virtual ~ClassExtension() = default;
};

class Class : public Object {
    VESKA_CLASS(Class, Object)

public:

    const ClassInfo& Info() const { return *info_; }
    Class* GetSuperClass() const { return super_; }
    // Casts ask this for nearly every object they meet (the world's component walks, the widget
    // walks), so it compares one entry of the chain of parents instead of walking it.
    bool IsChildOf(const Class* other) const {
        if (!other) return false;
        const size_t depth = other->chain_.size();
        return depth != 0 && depth <= chain_.size() && chain_[depth - 1] == other;
    }
    uint32_t GetClassFlags() const { return classFlags_; }
    bool HasClassFlags(uint32_t flags) const { return (classFlags_ & flags) == flags; }
    void AddClassFlags(uint32_t flags) { classFlags_ |= flags; }
    bool IsConstructed() const { return HasClassFlags(ClassFlags::Constructed); }
    const std::string& ConfigName() const { return configName_; }
    void SetConfigName(std::string name) { configName_ = std::move(name); }

    // Members and functions declared by this class itself, in registration order.
    const std::vector<std::unique_ptr<Property>>& OwnProperties() const { return properties_; }
    const std::vector<std::unique_ptr<Function>>& OwnFunctions() const { return functions_; }
    // Searches this class, then its parents.
    Property* FindPropertyByName(Name name) const;
    Function* FindFunctionByName(Name name) const;
    // The native function table: registered name to function.
    const std::unordered_map<Name, Function*>& NativeFunctionTable() const { return nativeTable_; }

    Property& AddProperty(std::unique_ptr<Property> property);
    Function& AddFunction(std::unique_ptr<Function> function);

    // The class default object, made on first request (parents' first).
    Object* GetDefaultObject();
    Object* CreateInstance(Object* outer, Name name, uint32_t flags);

    // Ran its class initialisation (once per class, with its first default object).
    bool ClassInitialised() const { return classInitialised_; }

    // This class's own extension of type T (not its parents'); nullptr when it has none.
    template <class T>
    T* FindExtension() const {
        for (const auto& e : extensions_)
            if (auto* found = dynamic_cast<T*>(e.get())) return found;
        return nullptr;
    }
    // Replaces this class's extension of the same type.
    template <class T>
    T& SetExtension(std::unique_ptr<T> extension) {
        T& added = *extension;
        std::erase_if(extensions_, [](const std::unique_ptr<ClassExtension>& e) { return dynamic_cast<T*>(e.get()) != nullptr; });
        extensions_.push_back(std::move(extension));
        return added;
    }

private:
    friend Class* GetOrCreateClass(const ClassInfo& info);
    friend Class* BuildClass(const ClassInfo& info);
    const ClassInfo* info_ = nullptr;
    Class* super_ = nullptr;
    std::vector<const Class*> chain_;  // the root class, ..., super_, this; set with super_
    uint32_t classFlags_ = 0;
    std::string configName_;
    std::vector<std::unique_ptr<Property>> properties_;
    std::vector<std::unique_ptr<Function>> functions_;
    std::unordered_map<Name, Property*> propertyByName_;
    std::unordered_map<Name, Function*> nativeTable_;
    ObjectRef<Object> defaultObject_;
    bool classInitialised_ = false;
    std::vector<std::unique_ptr<ClassExtension>> extensions_;
};

class DynamicClass : public Class {
    VESKA_CLASS(DynamicClass, Class)

public:

    // The assets the class's code uses, by number; an unresolved one is empty.
    std::vector<ObjectRef<Object>> UsedAssets;
    // What the class initialisation fills; empty before it runs.
    std::vector<ObjectRef<Object>> ReferencedConvertedFields;
    std::vector<ObjectRef<Object>> MiscConvertedSubobjects;
    std::vector<ObjectRef<Object>> DynamicBindingObjects;
    std::vector<ObjectRef<Object>> ComponentTemplates;
    std::vector<ObjectRef<Object>> Timelines;
    ObjectRef<Object> AnimClassImplementation;
};

// The class getter: finds the class object in its package or makes it (without members).
Class* GetOrCreateClass(const ClassInfo& info);
// The class builder: builds the parent first, then completes this class once; returns it.
Class* BuildClass(const ClassInfo& info);
// Used asset k of a class, cast to T: fatal past the array's end or on an object of another class;
// an empty position gives nullptr.
Object* GetUsedAssetObject(const Class* cls, int index);
template <class T>
T* GetUsedAsset(const Class* cls, int index) { return CastChecked<T>(GetUsedAssetObject(cls, index)); }

// Deferred registration, made by static initialisers before the engine starts.
bool RegisterDeferredClass(const ClassInfo& info);
// With an explicit object path, which must end in "." and the registered name.
bool RegisterDeferredClass(const ClassInfo& info, const std::string& objectPath);
// The registry of converted classes: package name to dependency list. A package registered twice is fatal.
void RegisterConvertedClass(const std::string& packageName, DependencyListFn dependencyList);
DependencyListFn FindConvertedClassDependencies(const std::string& packageName);
// Deferred registration of a converted enum or struct under its object path: the builder makes
// (or finds) the object and returns it. It runs in ProcessDeferredRegistrations, or on first request.
using DeferredObjectBuilder = Object* (*)();
bool RegisterDeferredObject(const std::string& objectPath, DeferredObjectBuilder builder);
// The enum or struct registered under the path, built on first request; nullptr for an unknown path.
Object* FindDeferredObjectByPath(const std::string& objectPath);
// Builds every class, enum and struct registered so far (what the engine does once at start-up).
void ProcessDeferredRegistrations();
// Finds a registered class by object path ("/Game/Blueprints/Terminals/Terminal.Terminal_C"),
// building it on first request; nullptr for an unknown path.
Class* FindClassByPath(const std::string& objectPath);
// Every registered class, in registration order.
std::vector<const ClassInfo*> RegisteredClasses();
// The object paths of every deferred enum and struct, in registration order.
std::vector<std::string> RegisteredObjectPaths();

// Helpers to write a ClassInfo for type T.
template <class T>
ClassInfo MakeClassInfo(std::string packageName, std::string name, bool dynamic) {
    ClassInfo info;
    info.packageName = std::move(packageName);
    info.name = std::move(name);
    info.dynamic = dynamic;
    if constexpr (!std::is_same_v<T, Object>) info.parentGetter = &T::Super::StaticClass;
    if constexpr (!std::is_abstract_v<T>) info.factory = []() -> Object* { return new T(); };
    return info;
}

}  // namespace veska
