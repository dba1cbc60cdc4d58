/*
 * Registers the Achievement struct under its asset path: a deferred entry set up during static
 * initialization calls StaticStruct, which finds the struct or creates it with Fill describing the
 * members.
 */
#include "game/module/Achievement.h"

#include "engine/object/Class.h"

namespace veska::game {
namespace {
void Fill(ScriptStruct& s) {
    // The registered names are longer than the C++ member names, so a lookup by name needs the
    // full string.
    StructBuilder<Achievement>(s)
        .Property("AchievementName_3_6BCF35554469F2179D372D85DB8EE7CE", &Achievement::AchievementName, PropertyFlags::EditAnywhere)
        .Property("Type_9_100D532C46AC8D7ED3490D9AA53D3C14", &Achievement::Type, PropertyFlags::EditAnywhere)
        .Property("VoiceOver_10_66E3CCC748D2A5866326CF99CE955424", &Achievement::VoiceOver, PropertyFlags::EditAnywhere)
        .Property("Level_14_1674C5C24103E339898D1988ED84F5C1", &Achievement::Level, PropertyFlags::EditAnywhere);
}

[[maybe_unused]] const bool registered =
    RegisterDeferredObject("/Game/Blueprints/Achievements/Achievement.Achievement", []() -> Object* { return Achievement::StaticStruct(); });
}  // namespace

// Not plain data: the string and object reference members cannot be copied as raw bytes.
ScriptStruct* Achievement::StaticStruct() {
    return FindOrCreateStruct("/Game/Blueprints/Achievements/Achievement", "Achievement",
                              MakeStructOps<Achievement>(/*plainData=*/false, /*hasHash=*/true), &Fill);
}

}  // namespace veska::game
