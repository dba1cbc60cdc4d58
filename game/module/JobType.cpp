/*
 * Supplies the job enum's names and texts as data to the shared user-enum templates, which build
 * and register the enum object.
 */
#include "game/module/JobType.h"

#include "game/module/UserEnum.h"

namespace veska::game {
namespace {

// The row index is the enum value, so rows must keep the enumerators' order: Ration is 1.
constexpr UserEnumLiteral Members[] = {
    {"D7851DDC441C33A330E067B9C851E171", "Uniform"},
    {"B54D94A14CB82E3F006019800931EBA4", "Ration"},
    {"57FB211443271EEB8E3C10AC35EBD648", "Artillery"},
};

const UserEnumInfo Info{"/Game/Blueprints/Upgrades/JobType", "JobType", "veska::game::JobType",
                         "[A3AA3504409A7AE94A20629620E42E67]", Members, "JobType_MAX", "Job Type MAX"};

[[maybe_unused]] const bool registered = RegisterUserEnum<Info>();

}  // namespace

Enum* StaticEnumOf(JobType) { return StaticUserEnum<Info>(); }

}  // namespace veska::game
