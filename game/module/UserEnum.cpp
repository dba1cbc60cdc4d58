/*
 * Builds the member list of a user enum and finds the display text of a value, both from the same
 * UserEnumInfo, so row order fixes both.
 */
#include "game/module/UserEnum.h"

#include <utility>
#include <vector>

namespace veska::game::detail {

void FillUserEnumMembers(const UserEnumInfo& info, Enum& e) {
    const std::string prefix = std::string(info.Name) + "::";
    std::vector<std::pair<Name, int64_t>> names;
    int64_t value = 0;
    // The loop leaves value at the member count, which becomes the maximum's value: three rows
    // give 0 to 2, then 3.
    for (; value < static_cast<int64_t>(info.Members.size()); ++value)
        names.emplace_back(Name(prefix + "NewEnumerator" + std::to_string(value)), value);
    // The list is complete with its maximum member; nothing is added after it.
    names.emplace_back(Name(prefix + info.MaxName), value);
    e.SetEnums(std::move(names));
    e.SetCppType(info.CppType);
}

bool UserEnumDisplayName(const UserEnumInfo& info, int32_t value, Text& text) {
    // Only the low 8 bits count: 257 reads row 1, and -1 becomes 255.
    const auto member = static_cast<uint8_t>(value);
    if (member < info.Members.size()) {
        const UserEnumLiteral& literal = info.Members[member];
        text = Text::Localized(info.TextNamespace, literal.Key, literal.Source);
        return true;
    }
    if (member == info.Members.size()) {
        text = Text::FromString(info.MaxDisplay);
        return true;
    }
    return false;
}

}  // namespace veska::game::detail
