/*
 * Makes a struct of two integers known to the engine's reflection: a static initialiser registers
 * the path with a lambda, and StaticStruct supplies Fill to describe the fields.
 */
#include "game/module/UpgradeIncrease.h"

#include "engine/object/Class.h"

namespace veska::game {
namespace {
void Fill(ScriptStruct& s) {
    StructBuilder<UpgradeIncrease>(s)
        .Property("CitizenPoints_2_58E5FD1C4630FE4FABD2658BC6A2A71E", &UpgradeIncrease::CitizenPoints, PropertyFlags::EditAnywhere)
        .Property("Credit_4_96C2DA6C4337B861CB7DD8965C9F7F2A", &UpgradeIncrease::Credit, PropertyFlags::EditAnywhere);
}

[[maybe_unused]] const bool registered =
    RegisterDeferredObject("/Game/Blueprints/Upgrades/UpgradeIncrease.UpgradeIncrease", []() -> Object* { return UpgradeIncrease::StaticStruct(); });
}  // namespace

ScriptStruct* UpgradeIncrease::StaticStruct() {
    // Two int32_t members own nothing, so the plain-data flag holds; adding a string or container
    // would require clearing it.
    return FindOrCreateStruct("/Game/Blueprints/Upgrades/UpgradeIncrease", "UpgradeIncrease",
                              MakeStructOps<UpgradeIncrease>(/*plainData=*/true, /*hasHash=*/true), &Fill);
}

}  // namespace veska::game
