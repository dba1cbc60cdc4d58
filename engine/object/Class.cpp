/*
 * Collects class descriptions at start-up and turns them into class objects in two steps.
 * GetOrCreateClass makes a bare object that has a name, a parent and a chain, and BuildClass later
 * adds flags, members and the configuration name. Splitting the steps lets classes refer to one
 * another, and to their own meta classes, before they are complete. Default objects come later
 * still, on first request, after the class initialisation has run. The registrations and the meta
 * classes live in one shared registry.
 */
#include "engine/object/Class.h"

#include <map>
#include <unordered_map>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/object/Registration.h"

namespace veska {

Object* ConstructWithInitializer(Object* (*factory)(), ObjectInitializer init);
void NameBootstrapObject(Object* object, Object* outer, Name name);

namespace {

struct Registry {
    std::vector<const ClassInfo*> classes;
    // The same descriptions as in classes, keyed by object path; FindClassByPath reads it, and
    // registration uses it to catch a path used twice.
    std::unordered_map<std::string, const ClassInfo*> byPath;
    std::unordered_map<std::string, DependencyListFn> converted;
    // Converted enums and structs, in registration order.
    std::vector<std::pair<std::string, DeferredObjectBuilder>> objects;
    std::unordered_map<std::string, DeferredObjectBuilder> objectByPath;
    // Package and class objects made before their own meta classes existed.
    std::vector<Object*> awaitingMetaClass;
    // The three meta classes are null until MetaClassMade sees them made.
    Class* packageMeta = nullptr;
    Class* classMeta = nullptr;
    Class* dynamicClassMeta = nullptr;
};
// A local static is constructed on first use, so static initialisers in other source files can
// register in whatever order they run.
Registry& GetRegistry() {
    static Registry registry;
    return registry;
}

// What a class takes over from its parent in BuildClass. Constructed must stay out of this set:
// with it, a child would count as built before its own members were added.
constexpr uint32_t InheritedClassFlags = ClassFlags::Transient | ClassFlags::Config | ClassFlags::NotPlaceable |
                                         ClassFlags::HasInstancedReference | ClassFlags::DefaultToInstanced |
                                         ClassFlags::EditInlineNew;

}  // namespace

// Bootstrap: the package, class and dynamic-class meta classes are themselves classes, made through
// the same getter. Objects made before their meta class exists get it as soon as it does.
class MetaClassFixup {
public:
    static void Assign(Object* object, bool isPackage, bool isDynamic) {
        Registry& r = GetRegistry();
        Class* meta = isPackage ? r.packageMeta : isDynamic ? r.dynamicClassMeta : r.classMeta;
        if (meta) object->class_ = meta;
        else r.awaitingMetaClass.push_back(object);
    }
    static void MetaClassMade(const ClassInfo& info, Class* cls) {
        Registry& r = GetRegistry();
        // The names count in the core package alone, so a class called "Class" in another package
        // does not become a meta class.
        if (info.packageName != "/Script/CoreUObject") return;
        if (info.name == "Package") r.packageMeta = cls;
        else if (info.name == "Class") r.classMeta = cls;
        else if (info.name == "DynamicClass") r.dynamicClassMeta = cls;
        else return;
        std::vector<Object*> waiting;
        // Emptied before the loop because Assign may put objects back. When Package is made first,
        // for example, waiting packages get their meta class while waiting classes return to the
        // list until Class exists.
        waiting.swap(r.awaitingMetaClass);
        for (Object* o : waiting) {
            // The list holds packages and class objects, so whatever is not a Class is a package.
            Class* asClass = dynamic_cast<Class*>(o);
            Assign(o, asClass == nullptr, dynamic_cast<DynamicClass*>(o) != nullptr);
        }
    }
};

VESKA_IMPLEMENT_CLASS(Package, "/Script/CoreUObject", "Package", "Engine", ClassFlags::Transient)
void Package::RegisterReflection(ClassBuilder<Package>&) {}
VESKA_IMPLEMENT_CLASS(Class, "/Script/CoreUObject", "Class", "Engine", 0)
void Class::RegisterReflection(ClassBuilder<Class>&) {}
VESKA_IMPLEMENT_CLASS(DynamicClass, "/Script/CoreUObject", "DynamicClass", "Engine", 0)
void DynamicClass::RegisterReflection(ClassBuilder<DynamicClass>&) {}

Package* FindPackage(const std::string& name) { return dynamic_cast<Package*>(FindObjectIn(nullptr, Name(name))); }

Package* FindOrCreatePackage(const std::string& name) {
    if (Package* existing = FindPackage(name)) return existing;
    auto* package = new Package();
    // Named directly instead of through ConstructWithInitializer, whose initializer carries a
    // class: the package's meta class may not exist yet.
    NameBootstrapObject(package, nullptr, Name(name));
    package->SetFlags(ObjectFlags::Public);
    MetaClassFixup::Assign(package, true, false);
    return package;
}

// The nearest class wins, so a property declared here hides a parent's of the same name.
Property* Class::FindPropertyByName(Name name) const {
    for (const Class* c = this; c; c = c->super_) {
        auto it = c->propertyByName_.find(name);
        if (it != c->propertyByName_.end()) return it->second;
    }
    return nullptr;
}

// Searching from the child upwards is what lets a child's function override a parent's under the
// same name.
Function* Class::FindFunctionByName(Name name) const {
    for (const Class* c = this; c; c = c->super_) {
        auto it = c->nativeTable_.find(name);
        if (it != c->nativeTable_.end()) return it->second;
    }
    return nullptr;
}

Property& Class::AddProperty(std::unique_ptr<Property> property) {
    // The map keeps a plain pointer while the vector owns the object. Growth of the vector moves
    // the owners and not the properties, so the pointer and the returned reference stay valid. The
    // map entry is written first because the move empties the argument.
    propertyByName_[property->GetFName()] = property.get();
    properties_.push_back(std::move(property));
    return *properties_.back();
}

Function& Class::AddFunction(std::unique_ptr<Function> function) {
    // Same ownership as in AddProperty: functions_ owns, nativeTable_ points.
    nativeTable_[function->GetFName()] = function.get();
    functions_.push_back(std::move(function));
    return *functions_.back();
}

namespace {
// Runs once per class, with its first default object: the engine's checks that the converted data
// is still empty, the used assets, then the class's own templates.
void RunClassInitialisation(DynamicClass& cls) {
    VESKA_ENSURE_TEXT(0 == cls.ReferencedConvertedFields.size(), "0 == InDynamicClass->ReferencedConvertedFields.Num()");
    VESKA_ENSURE_TEXT(0 == cls.MiscConvertedSubobjects.size(), "0 == InDynamicClass->MiscConvertedSubobjects.Num()");
    VESKA_ENSURE_TEXT(0 == cls.DynamicBindingObjects.size(), "0 == InDynamicClass->DynamicBindingObjects.Num()");
    VESKA_ENSURE_TEXT(0 == cls.ComponentTemplates.size(), "0 == InDynamicClass->ComponentTemplates.Num()");
    VESKA_ENSURE_TEXT(0 == cls.Timelines.size(), "0 == InDynamicClass->Timelines.Num()");
    VESKA_ENSURE_TEXT(nullptr == cls.AnimClassImplementation.Get(), "nullptr == InDynamicClass->AnimClassImplementation");
    // Filled before the class's own hook runs, so the hook can already read used assets by number.
    FillUsedAssets(cls);
    if (cls.Info().classInit) cls.Info().classInit(cls);
}
}  // namespace

Object* Class::GetDefaultObject() {
    if (Object* existing = defaultObject_.Get()) return existing;
    // The parent's default object and class initialisation come before this class's own.
    if (super_) super_->GetDefaultObject();
    if (!classInitialised_) {
        // Set before the work starts, so a request for the default object from inside the
        // initialisation does not start it again.
        classInitialised_ = true;
        if (auto* dynamicClass = dynamic_cast<DynamicClass*>(this)) RunClassInitialisation(*dynamicClass);
    }
    if (!info_->factory) return nullptr;  // abstract: no default object
    // Lives beside the class in its package: Terminal_C gets Default__Terminal_C.
    Object* cdo = ConstructWithInitializer(
        info_->factory, {this, GetOuter(), Name("Default__" + GetName()), ObjectFlags::ClassDefaultObject | ObjectFlags::Public});
    defaultObject_ = cdo;
    return cdo;
}

Object* Class::CreateInstance(Object* outer, Name name, uint32_t flags) {
    // The getter may have made this class without members; they must be in place before an object
    // of it exists.
    if (!IsConstructed()) BuildClass(*info_);
    if (!info_->factory) VESKA_FATAL(Printf("Cannot create an object of the abstract class %s", GetName().c_str()));
    // Called for its effect: the class initialisation and the default object must precede the
    // first ordinary instance.
    GetDefaultObject();
    return ConstructWithInitializer(info_->factory, {this, outer, name, flags});
}

namespace {
// Every class object needs its meta class; the first class made brings them into being.
void EnsureMetaClasses() {
    // The getters below come back here through GetOrCreateClass; the flag ends that recursion.
    static bool inProgress = false;
    if (inProgress) return;
    inProgress = true;
    Package::StaticClass();
    Class::StaticClass();
    DynamicClass::StaticClass();
    inProgress = false;
}
}  // namespace

Class* GetOrCreateClass(const ClassInfo& info) {
    Package* package = FindOrCreatePackage(info.packageName);
    if (auto* found = dynamic_cast<Class*>(FindObjectIn(package, Name(info.name)))) return found;
    // Make sure of the parent and of the base object class, then look again.
    Class* parent = info.parentGetter ? info.parentGetter() : nullptr;
    // The root class has no parent getter, and skipping the call for it keeps the root from asking
    // for itself without end.
    if (info.parentGetter) Object::StaticClass();
    // Making the parent can run EnsureMetaClasses, which may have made this very class. If Class
    // is asked for first, making Object already creates it, and without this second look there
    // would be two objects of one name.
    if (auto* found = dynamic_cast<Class*>(FindObjectIn(package, Name(info.name)))) return found;

    Class* cls = info.dynamic ? new DynamicClass() : new Class();
    NameBootstrapObject(cls, package, Name(info.name));
    cls->SetFlags(ObjectFlags::Public);
    // Kept by address, so the description must outlive the class object.
    cls->info_ = &info;
    cls->super_ = parent;
    // The parent's chain is complete by now. A class at depth 3 sits at entry 2 of its own chain
    // and of its descendants' chains, the entry IsChildOf compares.
    if (parent) cls->chain_ = parent->chain_;
    cls->chain_.push_back(cls);
    cls->classFlags_ = ClassFlags::Intrinsic;
    MetaClassFixup::Assign(cls, false, info.dynamic);
    // After Assign, so that the meta class Class, which has just been queued for want of itself,
    // is taken from the list and becomes its own class.
    MetaClassFixup::MetaClassMade(info, cls);
    // Runs once cls can be found in its package, so nested getters find it instead of making
    // another.
    EnsureMetaClasses();
    return cls;
}

Class* BuildClass(const ClassInfo& info) {
    Package* package = FindOrCreatePackage(info.packageName);
    if (auto* existing = dynamic_cast<Class*>(FindObjectIn(package, Name(info.name))); existing && existing->IsConstructed())
        return existing;
    // The parent's flags and configuration name are read below, so they must be final first.
    if (info.parentGetter) BuildClass(info.parentGetter()->Info());
    Class* cls = GetOrCreateClass(info);
    if (!cls->IsConstructed()) {
        uint32_t inherited = cls->super_ ? (cls->super_->classFlags_ & InheritedClassFlags) : 0;
        cls->classFlags_ |= info.classFlags | inherited | ClassFlags::Native;
        if (info.buildMembers) info.buildMembers(*cls);
        // An empty name takes the parent's. ClassInfo starts with "Engine", so a class inherits
        // the name only if its description clears it.
        cls->configName_ = !info.configName.empty() ? info.configName : cls->super_ ? cls->super_->configName_ : "Engine";
        // Set last: IsConstructed then means that members and configuration name are in place.
        cls->classFlags_ |= ClassFlags::Constructed;
    }
    VESKA_CHECK_TEXT(cls->GetClass() != nullptr, "OuterClass->GetClass()");
    return cls;
}

Object* GetUsedAssetObject(const Class* cls, int index) {
    const auto* dynamicClass = dynamic_cast<const DynamicClass*>(cls);
    // A null class also ends here, since the cast of null gives null.
    if (!dynamicClass) FailCast(cls, DynamicClass::StaticClass());
    const int size = static_cast<int>(dynamicClass->UsedAssets.size());
    // Compared as signed numbers, so a negative index is caught too; a size of 3 allows 0 to 2.
    if (index < 0 || index >= size) VESKA_FATAL(Printf("Array index out of bounds: %i from an array of size %i", index, size));
    return dynamicClass->UsedAssets[static_cast<size_t>(index)].Get();
}

bool RegisterDeferredClass(const ClassInfo& info, const std::string& objectPath) {
    // The dot matters: "/Script/Engine.Actor" fits the name "Actor", while
    // "/Script/Engine.MyActor" does not.
    VESKA_CHECK_TEXT(EndsWith(objectPath, "." + info.name), "OriginalPackageName.EndsWith(Name)");
    Registry& r = GetRegistry();
    // The registry stores the address, so info must stay alive as long as the registry is used.
    r.classes.push_back(&info);
    // Two C++ classes under one path would share one class object: a programming error.
    if (r.byPath.contains(objectPath)) VESKA_FATAL(Printf("Class %s is registered twice", objectPath.c_str()));
    r.byPath[objectPath] = &info;
    return true;
}

bool RegisterDeferredClass(const ClassInfo& info) { return RegisterDeferredClass(info, info.ObjectPath()); }

void RegisterConvertedClass(const std::string& packageName, DependencyListFn dependencyList) {
    Registry& r = GetRegistry();
    VESKA_CHECK_TEXT(!r.converted.contains(packageName), "!PackageNameToGetter.Contains(PackageName)");
    r.converted[packageName] = dependencyList;
}

DependencyListFn FindConvertedClassDependencies(const std::string& packageName) {
    auto it = GetRegistry().converted.find(packageName);
    return it == GetRegistry().converted.end() ? nullptr : it->second;
}

// Stores the builder without running it, as other registrations may still be to come.
bool RegisterDeferredObject(const std::string& objectPath, DeferredObjectBuilder builder) {
    Registry& r = GetRegistry();
    r.objects.emplace_back(objectPath, builder);
    r.objectByPath[objectPath] = builder;
    return true;
}

Object* FindDeferredObjectByPath(const std::string& objectPath) {
    auto it = GetRegistry().objectByPath.find(objectPath);
    // The builder runs on each request and is relied on to return the object it made before.
    return it == GetRegistry().objectByPath.end() ? nullptr : it->second();
}

// Both loops walk the registry's own vectors, so a builder must not register anything: growth
// would invalidate the iteration.
void ProcessDeferredRegistrations() {
    for (const auto& [path, builder] : GetRegistry().objects) {
        Object* built = builder();
        VESKA_CHECK_TEXT(built && EndsWith(path, "." + built->GetName()), "OriginalPackageName.EndsWith(Name)");
    }
    // Order does not matter here: BuildClass builds parents first and returns at once for a class
    // already built.
    for (const ClassInfo* info : GetRegistry().classes) BuildClass(*info);
}

Class* FindClassByPath(const std::string& objectPath) {
    auto it = GetRegistry().byPath.find(objectPath);
    return it == GetRegistry().byPath.end() ? nullptr : BuildClass(*it->second);
}

std::vector<const ClassInfo*> RegisteredClasses() { return GetRegistry().classes; }

// Lists the paths without running a builder.
std::vector<std::string> RegisteredObjectPaths() {
    std::vector<std::string> paths;
    for (const auto& [path, builder] : GetRegistry().objects) paths.push_back(path);
    return paths;
}

}  // namespace veska
