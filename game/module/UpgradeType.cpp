/*
 * Supplies the upgrade enum's names and texts as data to the shared user-enum templates, which
 * build and register the enum object.
 */
#include "game/module/UpgradeType.h"

#include "game/module/UserEnum.h"

namespace veska::game {
namespace {

// Rows follow the enumerators' order, since a value picks its row: BetterQuality is 2.
constexpr UserEnumLiteral Members[] = {
    {"730ED8DA48D914A3921F51B3EFC6F2A7", "Automatic"},
    {"38EF3F6B49F8BFC717798BA1334B8DF6", "FasterCooldown"},
    {"BAED29004DA2F838E8CEF18587B27F3E", "BetterQuality"},
};

const UserEnumInfo Info{"/Game/Blueprints/Upgrades/UpgradeType", "UpgradeType", "veska::game::UpgradeType",
                         "[4D2E3645439DE394D46F0997E14C9DE9]", Members, "UpgradeType_MAX", "Upgrade Type MAX"};

[[maybe_unused]] const bool registered = RegisterUserEnum<Info>();

}  // namespace

Enum* StaticEnumOf(UpgradeType) { return StaticUserEnum<Info>(); }

}  // namespace veska::game
