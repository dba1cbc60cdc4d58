/*
 * Makes a pair of sound references known to the engine's reflection: a static initialiser
 * registers the path with a lambda, and StaticStruct supplies Fill for the fields.
 */
#include "game/module/VO_Audio.h"

#include "engine/object/Class.h"

namespace veska::game {
namespace {
void Fill(ScriptStruct& s) {
    StructBuilder<VO_Audio>(s)
        .Property("HeadAudio_3_ED36F5EB441C85E01257C2A0E5214EB7", &VO_Audio::HeadAudio, PropertyFlags::EditAnywhere)
        .Property("Echo_5_8D8405BB4DCD13F23875B09C9FEEEDB4", &VO_Audio::Echo, PropertyFlags::EditAnywhere);
}

[[maybe_unused]] const bool registered =
    RegisterDeferredObject("/Game/Blueprints/AudioSystem/VO_Audio.VO_Audio", []() -> Object* { return VO_Audio::StaticStruct(); });
}  // namespace

ScriptStruct* VO_Audio::StaticStruct() {
    // Flagged as plain data and hashable; VO_Data, which embeds this struct, is hashable too.
    return FindOrCreateStruct("/Game/Blueprints/AudioSystem/VO_Audio", "VO_Audio",
                              MakeStructOps<VO_Audio>(/*plainData=*/true, /*hasHash=*/true), &Fill);
}

}  // namespace veska::game
