#pragma once
// Registration written once per class: a static RegisterReflection lists the class's members and
// functions beside their registered names; call adapters come from the member-function types.
//
//   class CreditSystem : public Actor {
//       VESKA_GAME_CLASS(CreditSystem, Actor)
//   ...
//   VESKA_IMPLEMENT_GAME_CLASS(CreditSystem, "/Game/Blueprints/BaseSystems/CreditSystem", "CreditSystem_C", "Engine", 0)
//   void CreditSystem::RegisterReflection(ClassBuilder<CreditSystem>& b) {
//       b.Property("AvailableCredit", &CreditSystem::AvailableCredit, PropertyFlags::EditAnywhere);
//       b.Function("EnoughCredit", &CreditSystem::EnoughCredit, {"RequiredCredits", "EnoughCredit"}, FunctionFlags::Callable);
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

    // A member function; parameter names in declaration order (the return value is "ReturnValue").
    template <class R, class... A>
    ClassBuilder& Function(const char* name, R (C::*fn)(A...), std::initializer_list<const char*> params, uint32_t flags) {
        return Add(name, detail::MakeParams<R, A...>(params), detail::MakeInvoker<C, R, A...>(fn), flags);
    }
    template <class R, class... A>
    ClassBuilder& Function(const char* name, R (C::*fn)(A...) const, std::initializer_list<const char*> params, uint32_t flags) {
        return Add(name, detail::MakeParams<R, A...>(params), detail::MakeInvoker<C, R, A...>(fn), flags | FunctionFlags::Const);
    }
    // A function inherited from a parent class but registered (and so listed) on this class too.
    template <class P, class R, class... A>
    ClassBuilder& Function(const char* name, R (P::*fn)(A...), std::initializer_list<const char*> params, uint32_t flags)
        requires(!std::is_same_v<P, C> && std::is_base_of_v<P, C>)
    {
        return Add(name, detail::MakeParams<R, A...>(params), detail::MakeInvoker<P, R, A...>(fn), flags);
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

namespace veska::detail {
template <class T>
ClassInfo EngineClassInfo(const char* package, const char* name, const char* config, uint32_t flags) {
    ClassInfo info = MakeClassInfo<T>(package, name, false);
    info.configName = config;
    info.classFlags = flags;
    info.buildMembers = &BuildMembersOf<T>;
    return info;
}
template <class T>
ClassInfo GameClassInfo(const char* package, const char* name, const char* config, uint32_t flags) {
    ClassInfo info = MakeClassInfo<T>(package, name, true);
    info.configName = config;
    info.classFlags = flags;
    info.buildMembers = &BuildMembersOf<T>;
    info.classInit = &T::InitializeClass;
    info.dependencyList = &T::GetDependencyList;
    info.usedAssetList = &T::GetUsedAssetList;
    return info;
}
}  // namespace veska::detail

// In the engine's .cpp: a native class in a script package ("/Script/Engine", "Actor").
#define VESKA_IMPLEMENT_CLASS(ThisType, Package, RegisteredName, ConfigName, Flags) \
    VESKA_DEFINE_CLASS_COMMON(ThisType, (::veska::detail::EngineClassInfo<ThisType>(Package, RegisteredName, ConfigName, Flags)))

// In a game .cpp: a converted class in its content package, also entered in the converted-class registry.
#define VESKA_IMPLEMENT_GAME_CLASS(ThisType, Package, RegisteredName, ConfigName, Flags)                        \
    VESKA_DEFINE_CLASS_COMMON(ThisType, (::veska::detail::GameClassInfo<ThisType>(Package, RegisteredName, ConfigName, Flags))) \
    [[maybe_unused]] static const bool veskaConverted_##ThisType =                                                \
        (::veska::RegisterConvertedClass(Package, &ThisType::GetDependencyList), true);
