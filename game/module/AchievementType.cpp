/*
 * Describes the AchievementType enum to the object system from one constant table, registered
 * during static initialization.
 */
#include "game/module/AchievementType.h"

#include "game/module/UserEnum.h"

namespace veska::game {
namespace {

// The rows carry no value, so keep them in enumerator order: "Unlock" is third here and 2 in the
// enum.
constexpr UserEnumLiteral Members[] = {
    {"B96E49854F258A0963D946A95BDC0686", "Credit"},
    {"AC7E01F84CE4B653BEDD54ADF3C979A0", "CitizenLevel"},
    {"345EB4364FFA2E48F638379A71E2AFFF", "Unlock"},
    {"E79813AB4E2BDD474FF5AFA7B9218258", "Job"},
};

const UserEnumInfo Info{"/Game/Blueprints/Achievements/AchievementType", "AchievementType", "veska::game::AchievementType",
                         "[1AB84AC24678DB98F6EBAA9051C54C5C]", Members, "AchievementType_MAX", "Achievement Type MAX"};

[[maybe_unused]] const bool registered = RegisterUserEnum<Info>();

}  // namespace

// The unnamed parameter only selects this overload by its type.
Enum* StaticEnumOf(AchievementType) { return StaticUserEnum<Info>(); }

}  // namespace veska::game
