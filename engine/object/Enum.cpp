/*
 * Translates between enum values, registered names and display texts, and creates enum objects on
 * demand inside their package.
 */
#include "engine/object/Enum.h"

#include "engine/object/Class.h"
#include "engine/object/Registration.h"

namespace veska {

VESKA_IMPLEMENT_CLASS(Enum, "/Script/CoreUObject", "Enum", "Engine", 0)
void Enum::RegisterReflection(ClassBuilder<Enum>&) {}

Name Enum::GetNameByValue(int64_t value) const {
    // When several names share a value, the first registered one wins.
    for (const auto& [name, v] : names_)
        if (v == value) return name;
    return {};
}

bool Enum::FindValue(const std::string& name, int64_t& value) const {
    for (const auto& [registered, v] : names_) {
        const std::string& full = registered.str();
        size_t colons = full.rfind("::");
        // Keeps what follows the last "::", so "JobType::NewEnumerator1" becomes "NewEnumerator1".
        std::string shortName = colons == std::string::npos ? full : full.substr(colons + 2);
        // Every form is tried on one entry before the next, so an earlier entry's display text
        // beats a later entry's full name. On failure value is left untouched.
        if (full == name || shortName == name || (displayName_ && displayName_(static_cast<int32_t>(v)).ToString() == name)) {
            value = v;
            return true;
        }
    }
    return false;
}

Text Enum::GetDisplayNameTextByValue(int64_t value) const {
    // A display function answers alone, even for unregistered values, and receives the value
    // narrowed to 32 bits.
    if (displayName_) return displayName_(static_cast<int32_t>(value));
    Name name = GetNameByValue(value);
    return name.IsNone() ? Text() : Text::FromString(name.str());
}

Enum* FindOrCreateEnum(const std::string& packageName, const std::string& name, void (*fill)(Enum&)) {
    Package* package = FindOrCreatePackage(packageName);
    if (auto* existing = Cast<Enum>(FindObjectIn(package, Name(name)))) return existing;
    Enum* e = NewObject<Enum>(package, Name(name), nullptr, ObjectFlags::Public | ObjectFlags::Transient);
    fill(*e);
    return e;
}

}  // namespace veska
