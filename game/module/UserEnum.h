#pragma once
// The shape every user enum of the module shares: registered members "<Enum>::NewEnumerator<i>" for
// the real members and a last "<Enum>::<Max>" member, localizable display texts for the real
// members and a plain text for the last one.
#include <cstdint>
#include <span>
#include <string>

#include "engine/core/Check.h"
#include "engine/object/Class.h"
#include "engine/object/Enum.h"

namespace veska::game {

struct UserEnumLiteral {
    const char* Key;
    const char* Source;
};

struct UserEnumInfo {
    const char* Package;        // "/Game/Blueprints/Upgrades/JobType"
    const char* Name;           // "JobType"
    const char* CppType;        // the native type recorded with the enum
    const char* TextNamespace;  // one per enum
    std::span<const UserEnumLiteral> Members;
    const char* MaxName;     // "JobType_MAX", "VESKA_MAX"
    const char* MaxDisplay;  // "Job Type MAX"
    std::string ObjectPath() const { return std::string(Package) + "." + Name; }
};

namespace detail {
void FillUserEnumMembers(const UserEnumInfo& info, Enum& e);
// False for a value that is no member (after reduction to 8 bits); `text` is then left empty.
bool UserEnumDisplayName(const UserEnumInfo& info, int32_t value, Text& text);

// One instantiation per enum, so the ensure below reports once per enum and run.
template <const UserEnumInfo& Info>
Text DisplayNameOf(int32_t value) {
    Text text;
    if (!UserEnumDisplayName(Info, value, text)) VESKA_ENSURE_TEXT(false, "false");
    return text;
}

template <const UserEnumInfo& Info>
void FillUserEnum(Enum& e) {
    FillUserEnumMembers(Info, e);
    e.SetDisplayNameFn(&DisplayNameOf<Info>);
}
}  // namespace detail

// Finds the enum in its package or builds it there.
template <const UserEnumInfo& Info>
Enum* StaticUserEnum() {
    return FindOrCreateEnum(Info.Package, Info.Name, &detail::FillUserEnum<Info>);
}

// Deferred registration under the enum's object path; call from a static initialiser.
template <const UserEnumInfo& Info>
bool RegisterUserEnum() {
    return RegisterDeferredObject(Info.ObjectPath(), []() -> Object* { return StaticUserEnum<Info>(); });
}

}  // namespace veska::game
