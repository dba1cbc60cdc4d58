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

// A converted game class also has its asset lists and a class initialisation.
#define VESKA_GAME_CLASS(ThisType, ParentType)                                  \
    VESKA_CLASS(ThisType, ParentType)                                           \
public:                                                                         \
    static void GetDependencyList(std::vector<::veska::DependencyRecord>& out); \
    static void GetUsedAssetList(std::vector<::veska::DependencyRecord>& out);  \
    static void InitializeClass(::veska::DynamicClass& cls);                    \
                                                                                \
private:
