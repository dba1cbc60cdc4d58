/*
 * Makes a list of voice-over lines known to the engine's reflection through a registered lambda
 * that calls StaticStruct, which supplies Fill.
 */
#include "game/module/VO_Sequence.h"

#include "engine/object/Class.h"

namespace veska::game {
namespace {
void Fill(ScriptStruct& s) {
    StructBuilder<VO_Sequence>(s)
        .Property("VOSequence_3_6D7C1C6C454011B01BA6EE839494211C", &VO_Sequence::VOSequence, PropertyFlags::EditAnywhere);
}

[[maybe_unused]] const bool registered =
    RegisterDeferredObject("/Game/Blueprints/AudioSystem/VO_Sequence.VO_Sequence", []() -> Object* { return VO_Sequence::StaticStruct(); });
}  // namespace

ScriptStruct* VO_Sequence::StaticStruct() {
    // The vector owns its elements, so the struct is not plain data; it is also declared without a
    // hash.
    return FindOrCreateStruct("/Game/Blueprints/AudioSystem/VO_Sequence", "VO_Sequence",
                              MakeStructOps<VO_Sequence>(/*plainData=*/false, /*hasHash=*/false), &Fill);
}

}  // namespace veska::game
