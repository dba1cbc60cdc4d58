/*
 * Supplies the power-state enum's names and texts as data to the shared user-enum templates, which
 * build and register the enum object.
 */
#include "game/module/VESKA_PowerState.h"

#include "game/module/UserEnum.h"

namespace veska::game {
namespace {

// Rows follow the enumerators' order: Standby is 1, VESKA_MAX 2.
constexpr UserEnumLiteral Members[] = {
    {"5068CDFA4C6458DD3FA9348E9721E3FB", "Active"},
    {"214CDA9A4C6E32F5BF55FE845E13EE6E", "Standby"},
};

const UserEnumInfo Info{"/Game/Blueprints/VESKA/VESKA_PowerState", "VESKA_PowerState", "veska::game::VESKA_PowerState",
                         "[50D6697C44959F84B48EA780584EA629]", Members, "VESKA_MAX", "VESKA MAX"};

[[maybe_unused]] const bool registered = RegisterUserEnum<Info>();

}  // namespace

Enum* StaticEnumOf(VESKA_PowerState) { return StaticUserEnum<Info>(); }

}  // namespace veska::game
