/*
 * Makes the goal struct known to the engine's reflection. A static initialiser hands over the
 * object path with a lambda; the lambda calls StaticStruct, which passes Fill on to describe the
 * five fields when the struct is built.
 */
#include "game/module/Goal.h"

#include "engine/object/Class.h"

namespace veska::game {
namespace {
void Fill(ScriptStruct& s) {
    StructBuilder<Goal>(s)
        .Property("Target_8_1D1580EA41700F3B88A1DE916AAAF648", &Goal::Target, PropertyFlags::EditAnywhere)
        .Property("Achieved_5_7920235148B3A2D9D440129D38666263", &Goal::Achieved, PropertyFlags::EditAnywhere)
        .Property("VOSequence_17_9BDE607D4372ED5CBCD1D59F82B64312", &Goal::VOSequence, PropertyFlags::EditAnywhere)
        .Property("VoiceOver_11_B49E98294CDB0C40471AFABCE1473382", &Goal::VoiceOver, PropertyFlags::EditAnywhere)
        .Property("AchievementText_14_510F6B4D44BD57616D46DFA84F2A2E8F", &Goal::AchievementText, PropertyFlags::EditAnywhere);
}

[[maybe_unused]] const bool registered =
    RegisterDeferredObject("/Game/Blueprints/Achievements/Goal.Goal", []() -> Object* { return Goal::StaticStruct(); });
}  // namespace

ScriptStruct* Goal::StaticStruct() {
    // Not plain data, because VoiceOver contains a std::string: a Goal needs its real constructor,
    // copy and destructor, not a copy of its bytes.
    return FindOrCreateStruct("/Game/Blueprints/Achievements/Goal", "Goal",
                              MakeStructOps<Goal>(/*plainData=*/false, /*hasHash=*/false), &Fill);
}

}  // namespace veska::game
