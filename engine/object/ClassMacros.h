#pragma once
// The declaration half of class registration, usable before Class is complete. See Registration.h.
#include <vector>

namespace veska {
class Class;
class DynamicClass;
struct ClassInfo;
struct DependencyRecord;
template <class C>
class ClassBuilder;
namespace detail {
struct GameClassHooks;
}
}  // namespace veska

// In the class body: the getter and the registration hook.
#define VESKA_CLASS(ThisType, ParentType)                                      \
public:                                                                        \
    using Super = ParentType;                                                  \
    using ThisClass = ThisType;                                                \
    static ::veska::Class* StaticClass();                                      \
    static const ::veska::ClassInfo& StaticClassInfo();                        \
    static void RegisterReflection(::veska::ClassBuilder<ThisType>& builder);  \
                                                                               \
private:

// A converted game class. Its optional hooks are static members it declares only when it has them:
//   static void GetUsedAssetList(std::vector<DependencyRecord>& out);   // assets its code uses, by number
//   static void GetDependencyList(std::vector<DependencyRecord>& out);  // what loading it must load first
//   static void InitializeClass(DynamicClass& cls);                    // fills the class's templates once
// A hook may be private: the registration reads it as a friend.
#define VESKA_GAME_CLASS(ThisType, ParentType)    \
    VESKA_CLASS(ThisType, ParentType)             \
    friend struct ::veska::detail::GameClassHooks; \
                                                  \
private:
