/*
 * Makes the voice-over line struct known to the engine's reflection: a static initialiser
 * registers the path with a lambda, and StaticStruct supplies Fill to describe the four fields.
 */
#include "game/module/VO_Data.h"

#include "engine/object/Class.h"

namespace veska::game {
namespace {
void Fill(ScriptStruct& s) {
    StructBuilder<VO_Data>(s)
        .Property("VOAudio_5_8EBB2A54405A70323846DEB5D02E6066", &VO_Data::VOAudio, PropertyFlags::EditAnywhere)
        .Property("VOAudioData_12_D6B2F0F146ABE3D42B59FEB2C88C60B8", &VO_Data::VOAudioData, PropertyFlags::EditAnywhere)
        .Property("VOText_6_558ACE704BF56117F189D39E2C7FD157", &VO_Data::VOText, PropertyFlags::EditAnywhere)
        .Property("DelayTillNext_9_C8D84CE04E8E54562278ABAA45BF7E74", &VO_Data::DelayTillNext, PropertyFlags::EditAnywhere);
}

[[maybe_unused]] const bool registered =
    RegisterDeferredObject("/Game/Blueprints/AudioSystem/VO_Data.VO_Data", []() -> Object* { return VO_Data::StaticStruct(); });
}  // namespace

ScriptStruct* VO_Data::StaticStruct() {
    // The std::string in VOText rules out plain data, since it manages its own memory; the struct
    // is still declared hashable.
    return FindOrCreateStruct("/Game/Blueprints/AudioSystem/VO_Data", "VO_Data",
                              MakeStructOps<VO_Data>(/*plainData=*/false, /*hasHash=*/true), &Fill);
}

}  // namespace veska::game
