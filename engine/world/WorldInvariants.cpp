/*
 * Collects named rule factories in one list and calls each of them to build a new set of rules on
 * request.
 */
#include "engine/world/WorldInvariants.h"

namespace veska {
namespace {

std::vector<std::pair<std::string, WorldInvariantFactory>>& Registry() {
    // Built on first use, so static initialisers can register in any order.
    static std::vector<std::pair<std::string, WorldInvariantFactory>> registry;
    return registry;
}

}  // namespace

bool RegisterWorldInvariant(const char* name, WorldInvariantFactory make) {
    Registry().emplace_back(name, make);
    return true;
}

std::vector<NamedWorldInvariant> MakeWorldInvariants() {
    std::vector<NamedWorldInvariant> rules;
    for (const auto& [name, make] : Registry()) rules.push_back({name, make()});
    return rules;
}

}  // namespace veska
