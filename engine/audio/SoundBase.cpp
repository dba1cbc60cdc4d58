/*
 * Registers the sound assets, the attenuation settings and their shape enum with the engine's
 * reflection, so that their fields can be found by name and type. Each class lists its own fields
 * in RegisterReflection; cues and waves leave Duration to SoundBase. The names are plain strings
 * beside the C++ members, so a renamed member does not rename its property.
 */
#include "engine/audio/SoundBase.h"

namespace veska {

namespace {
// One flag set for every property registered here.
constexpr uint64_t kMember = PropertyFlags::EditAnywhere;
}

VESKA_IMPLEMENT_CLASS(SoundBase, "/Script/Engine", "SoundBase", "Engine", ClassFlags::Abstract)
void SoundBase::RegisterReflection(ClassBuilder<SoundBase>& b) {
    b.Property("Duration", &SoundBase::Duration, kMember);
    b.Function<&SoundBase::GetDuration>("GetDuration", {}, FunctionFlags::Callable | FunctionFlags::BlueprintPure);
}

VESKA_IMPLEMENT_CLASS(SoundCue, "/Script/Engine", "SoundCue", "Engine", 0)
void SoundCue::RegisterReflection(ClassBuilder<SoundCue>& b) {
    b.Property("VolumeMultiplier", &SoundCue::VolumeMultiplier, kMember).Property("PitchMultiplier", &SoundCue::PitchMultiplier, kMember);
}

VESKA_IMPLEMENT_CLASS(SoundWave, "/Script/Engine", "SoundWave", "Engine", 0)
void SoundWave::RegisterReflection(ClassBuilder<SoundWave>& b) {
    b.Property("bLooping", &SoundWave::bLooping, kMember).Property("Volume", &SoundWave::Volume, kMember).Property("Pitch", &SoundWave::Pitch, kMember);
}

// The numbers repeat the enumerators' values in the header, and the names carry the enum's prefix.
// The MAX entry is one past the last shape and has no C++ enumerator.
Enum* StaticEnumOf(EAttenuationShape) {
    return FindOrCreateEnum("/Script/Engine", "EAttenuationShape", [](Enum& e) {
        e.SetEnums({{"EAttenuationShape::Sphere", 0}, {"EAttenuationShape::Capsule", 1}, {"EAttenuationShape::Box", 2}, {"EAttenuationShape::Cone", 3}, {"EAttenuationShape::EAttenuationShape_MAX", 4}});
    });
}

ScriptStruct* AttenuationSettings::StaticStruct() {
    // The local static runs the lookup and the field registration once; later calls return the
    // same pointer.
    static ScriptStruct* s = FindOrCreateStruct("/Script/Engine", "AttenuationSettings", MakeStructOps<AttenuationSettings>(true, false), [](ScriptStruct& st) {
        StructBuilder<AttenuationSettings>(st)
            .Property("bAttenuate", &AttenuationSettings::bAttenuate, kMember)
            .Property("bSpatialize", &AttenuationSettings::bSpatialize, kMember)
            .Property("AttenuationShape", &AttenuationSettings::AttenuationShape, kMember)
            .Property("AttenuationShapeExtents", &AttenuationSettings::AttenuationShapeExtents, kMember)
            .Property("ConeOffset", &AttenuationSettings::ConeOffset, kMember)
            .Property("FalloffDistance", &AttenuationSettings::FalloffDistance, kMember);
    });
    return s;
}

VESKA_IMPLEMENT_CLASS(SoundAttenuation, "/Script/Engine", "SoundAttenuation", "Engine", 0)
void SoundAttenuation::RegisterReflection(ClassBuilder<SoundAttenuation>& b) { b.Property("Attenuation", &SoundAttenuation::Attenuation, kMember); }

// Carries no fields; the registration alone makes the class known to reflection.
VESKA_IMPLEMENT_CLASS(SoundConcurrency, "/Script/Engine", "SoundConcurrency", "Engine", 0)
void SoundConcurrency::RegisterReflection(ClassBuilder<SoundConcurrency>&) {}

}  // namespace veska
