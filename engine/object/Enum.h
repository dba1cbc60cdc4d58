#pragma once
// Enum objects: registered names with values, and a display-name function.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Text.h"
#include "engine/object/Object.h"

namespace veska {

class Enum : public Object {
    VESKA_CLASS(Enum, Object)

public:

    using DisplayNameFn = Text (*)(int32_t value);

    void SetEnums(std::vector<std::pair<Name, int64_t>> names) { names_ = std::move(names); }
    const std::vector<std::pair<Name, int64_t>>& Enums() const { return names_; }
    int NumEnums() const { return static_cast<int>(names_.size()); }
    Name GetNameByValue(int64_t value) const;
    // By registered name ("JobType::NewEnumerator1"), short name ("NewEnumerator1") or display
    // text ("Ration"); false when nothing matches.
    bool FindValue(const std::string& name, int64_t& value) const;
    Text GetDisplayNameTextByValue(int64_t value) const;
    void SetDisplayNameFn(DisplayNameFn fn) { displayName_ = fn; }
    void SetCppType(std::string cppType) { cppType_ = std::move(cppType); }
    const std::string& CppType() const { return cppType_; }

private:
    std::vector<std::pair<Name, int64_t>> names_;
    DisplayNameFn displayName_ = nullptr;
    std::string cppType_;
};

// Finds the enum in its package or makes it there (public, transient); `fill` runs only on a new one.
Enum* FindOrCreateEnum(const std::string& packageName, const std::string& name, void (*fill)(Enum&));

}  // namespace veska
