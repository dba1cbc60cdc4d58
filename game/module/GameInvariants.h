#pragma once
// The game's rules for long random runs (see engine/world/WorldInvariants.h), registered with the
// engine at start-up. The index rule is generic so that it checks any class that has an index
// into one of its own arrays: the exchange terminal's `RateIndex` into `ExchangeRates`.
#include <memory>
#include <string>

#include "engine/world/WorldInvariants.h"

namespace veska {
class Class;
}

namespace veska::game {

// 0 <= index <= the array's length, and the index never goes back. A class that has not (yet)
// both members is not checked.
std::unique_ptr<WorldInvariant> MakeIndexWithinArrayRule(Class* cls, const char* indexMember, const char* arrayMember);

}  // namespace veska::game
