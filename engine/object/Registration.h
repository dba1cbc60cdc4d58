#pragma once
// Registration written once per class: a static RegisterReflection lists the class's members and
// functions beside their registered names; call adapters come from the member-function types.
//
//   class CreditSystem : public Actor {
//       VESKA_GAME_CLASS(CreditSystem, Actor)
//   ...
//   VESKA_IMPLEMENT_GAME_CLASS(CreditSystem, "/Game/Blueprints/BaseSystems/CreditSystem")
//   void CreditSystem::RegisterReflection(ClassBuilder<CreditSystem>& b) {
//       b.Property("AvailableCredit", &CreditSystem::AvailableCredit, PropertyFlags::EditAnywhere);
//       b.Function<&CreditSystem::EnoughCredit>("EnoughCredit", {"RequiredCredits", "EnoughCredit"}, FunctionFlags::Callable);
//   }
#include <initializer_list>
#include <memory>

#include "engine/object/Class.h"
#include "engine/object/ClassMacros.h"
#include "engine/object/Enum.h"
#include "engine/object/Struct.h"

namespace veska {

template <class C>
class ClassBuilder {
public:
    explicit ClassBuilder(Class& cls) : class_(cls) {}
    Class& GetClass() { return class_; }

    template <class T>
    ClassBuilder& Property(const char* name, T C::*member, uint64_t flags) {
        class_.AddProperty(std::make_unique<MemberProperty<C, T>>(Name(name), member, flags));
        return *this;
    }

    // A member function of this class or of a C++ base, as a template argument so that its call adapter is
    // a plain function; parameter names in declaration order (the return value is "ReturnValue").
    template <auto Fn>
    ClassBuilder& Function(const char* name, std::initializer_list<const char*> params, uint32_t flags) {
        using Traits = detail::MemberFunctionTraits<decltype(Fn)>;
        static_assert(std::is_base_of_v<typename Traits::Owner, C>, "a member function of the class or of a base");
        return Add(name, Traits::MakeParams(params), &detail::Invoke<Fn>, Traits::IsConst ? flags | FunctionFlags::Const : flags);
    }

private:
    ClassBuilder& Add(const char* name, std::vector<FunctionParam> params, NativeInvoker invoker, uint32_t flags) {
        for (const FunctionParam& p : params)
            if (p.flags & PropertyFlags::OutParm) flags |= FunctionFlags::HasOutParms;
        class_.AddFunction(std::make_unique<veska::Function>(Name(name), flags, std::move(params), std::move(invoker)));
        return *this;
    }
    Class& class_;
};

namespace detail {
template <class T>
void BuildMembersOf(Class& cls) {
    ClassBuilder<T> builder(cls);
    T::RegisterReflection(builder);
}
}  // namespace detail

}  // namespace veska

#define VESKA_DEFINE_CLASS_COMMON(ThisType, InfoExpr)                                              \
    const ::veska::ClassInfo& ThisType::StaticClassInfo() {                                        \
        static const ::veska::ClassInfo info = InfoExpr;                                           \
        return info;                                                                               \
    }                                                                                              \
    ::veska::Class* ThisType::StaticClass() {                                                      \
        /* not a guarded static: making a class may ask for this one again, and the getter is idempotent */ \
        static ::veska::Class* cls = nullptr;                                                      \
        if (!cls) cls = ::veska::GetOrCreateClass(StaticClassInfo());                              \
        return cls;                                                                                \
    }                                                                                              \
    [[maybe_unused]] static const bool veskaRegistered_##ThisType = ::veska::RegisterDeferredClass(ThisType::StaticClassInfo());

namespace veska {
// An optional argument of VESKA_IMPLEMENT_GAME_CLASS: a configuration name other than the parent's.
struct ConfigName {
    const char* name;
};
}  // namespace veska

namespace veska::detail {
template <class T>
ClassInfo EngineClassInfo(const char* package, const char* name, const char* config, uint32_t flags) {
    ClassInfo info = MakeClassInfo<T>(package, name, false);
    info.configName = config;
    info.classFlags = flags;
    info.buildMembers = &BuildMembersOf<T>;
    return info;
}

// A game class's hooks, or nullptr where the class declares none of its own (a hook found on a parent
// is the parent's and already runs for the parent).
struct GameClassHooks {
    template <class T>
    static DependencyListFn UsedAssetList() {
        if constexpr (!requires { &T::GetUsedAssetList; }) return nullptr;
        else if constexpr (!requires { &T::Super::GetUsedAssetList; }) return &T::GetUsedAssetList;
        else return Own<DependencyListFn>(&T::GetUsedAssetList, &T::Super::GetUsedAssetList);
    }
    template <class T>
    static DependencyListFn DependencyList() {
        if constexpr (!requires { &T::GetDependencyList; }) return nullptr;
        else if constexpr (!requires { &T::Super::GetDependencyList; }) return &T::GetDependencyList;
        else return Own<DependencyListFn>(&T::GetDependencyList, &T::Super::GetDependencyList);
    }
    template <class T>
    static void (*ClassInit())(DynamicClass&) {
        if constexpr (!requires { &T::InitializeClass; }) return nullptr;
        else if constexpr (!requires { &T::Super::InitializeClass; }) return &T::InitializeClass;
        else return Own<void (*)(DynamicClass&)>(&T::InitializeClass, &T::Super::InitializeClass);
    }

private:
    template <class Fn>
    static Fn Own(Fn mine, Fn parents) { return mine == parents ? nullptr : mine; }
};

inline void NoDependencies(std::vector<DependencyRecord>&) {}

// "/Game/UI/HUD" registers "HUD_C".
inline std::string GameClassName(const std::string& package) { return package.substr(package.rfind('/') + 1) + "_C"; }

inline void ApplyClassOption(ClassInfo& info, ConfigName config) { info.configName = config.name; }
inline void ApplyClassOption(ClassInfo& info, uint32_t flags) { info.classFlags |= flags; }

template <class T, class... Options>
ClassInfo GameClassInfo(const char* package, Options... options) {
    ClassInfo info = MakeClassInfo<T>(package, GameClassName(package), true);
    info.configName.clear();
    info.classFlags = 0;
    (ApplyClassOption(info, options), ...);
    info.buildMembers = &BuildMembersOf<T>;
    info.classInit = GameClassHooks::ClassInit<T>();
    info.dependencyList = GameClassHooks::DependencyList<T>();
    info.usedAssetList = GameClassHooks::UsedAssetList<T>();
    return info;
}
}  // namespace veska::detail

// In the engine's .cpp: a native class in a script package ("/Script/Engine", "Actor").
#define VESKA_IMPLEMENT_CLASS(ThisType, Package, RegisteredName, ConfigName, Flags) \
    VESKA_DEFINE_CLASS_COMMON(ThisType, (::veska::detail::EngineClassInfo<ThisType>(Package, RegisteredName, ConfigName, Flags)))

// In a game .cpp: a converted class in its content package ("/Game/UI/HUD" registers "HUD_C"), also entered
// in the converted-class registry. It has its parent's configuration name and inherited flags; the optional
// arguments, in any order, are the flags it adds and a ConfigName{"Game"}.
#define VESKA_IMPLEMENT_GAME_CLASS(ThisType, Package, ...)                                                          \
    VESKA_DEFINE_CLASS_COMMON(ThisType, (::veska::detail::GameClassInfo<ThisType>(Package __VA_OPT__(, ) __VA_ARGS__))) \
    [[maybe_unused]] static const bool veskaConverted_##ThisType = (::veska::RegisterConvertedClass(                    \
        Package, ThisType::StaticClassInfo().dependencyList ? ThisType::StaticClassInfo().dependencyList                \
                                                            : &::veska::detail::NoDependencies),                        \
                                                                    true);
