/*
 * Interns strings: a constructor finds or adds its text in one shared table and keeps only the
 * index, which str() uses to read it back.
 */
#include "engine/core/Name.h"

#include <deque>
#include <unordered_map>

namespace veska {
namespace {
struct NameTable {
    std::deque<std::string> strings{std::string()};
    std::unordered_map<std::string_view, uint32_t> ids;
};
NameTable& Table() {
    static NameTable table;
    return table;
}
}  // namespace

Name::Name(std::string_view text) {
    if (text.empty()) return;
    NameTable& t = Table();
    auto it = t.ids.find(text);
    if (it != t.ids.end()) {
        id_ = it->second;
        return;
    }
    id_ = static_cast<uint32_t>(t.strings.size());
    t.strings.emplace_back(text);
    // The key views the stored string, not `text`, which may die first; growing a deque at its end
    // leaves earlier elements in place.
    t.ids.emplace(t.strings.back(), id_);
}

const std::string& Name::str() const { return Table().strings[id_]; }

}  // namespace veska
