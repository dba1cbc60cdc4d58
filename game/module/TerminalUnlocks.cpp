/*
 * Supplies the terminal enum's names and texts as data to the shared user-enum templates, which
 * build and register the enum object.
 */
#include "game/module/TerminalUnlocks.h"

#include "game/module/UserEnum.h"

namespace veska::game {
namespace {

// Rows follow the enumerators' order, since a value picks its row: WorkstationC is 3, and 4 is the
// maximum member.
constexpr UserEnumLiteral Members[] = {
    {"E4C14EB34B1F798C8A0FD9B76180B23A", "CheatTerminal"},
    {"3EDE75074CBAC7BB2BB5DEA22E68FE88", "WorkstationA"},
    {"5CB9100241B56432549C1185EC3F2C43", "WorkstationB"},
    {"F619441143B18B8B0FF563B45F9E8E28", "WorkstationC"},
};

const UserEnumInfo Info{"/Game/Blueprints/Achievements/TerminalUnlocks", "TerminalUnlocks", "veska::game::TerminalUnlocks",
                         "[FACF31A94EE893C8A3EA33806B976E56]", Members, "TerminalUnlocks_MAX", "Terminal Unlocks MAX"};

[[maybe_unused]] const bool registered = RegisterUserEnum<Info>();

}  // namespace

Enum* StaticEnumOf(TerminalUnlocks) { return StaticUserEnum<Info>(); }

}  // namespace veska::game
