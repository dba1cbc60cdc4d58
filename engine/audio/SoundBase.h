#pragma once
// Sound assets. A stand-in sound has only what playback needs: its duration in seconds.
#include "engine/object/MathStructs.h"
#include "engine/object/Registration.h"

namespace veska {

class SoundBase : public Object {
    VESKA_CLASS(SoundBase, Object)

public:
    // Seconds; kIndefinitelyLooping or more plays until stopped.
    float Duration = 0.f;
    float GetDuration() const { return Duration; }
    bool IsLooping() const { return Duration >= kIndefinitelyLooping; }
    static constexpr float kIndefinitelyLooping = 10000.f;
    // Where a sound made by a level keeps its samples, below the sound folder and without the
    // ending ("levels/Apartment/Welcome"); empty for the assets, whose file follows their path.
    std::string SampleFile;
};

class SoundCue : public SoundBase {
    VESKA_CLASS(SoundCue, SoundBase)

public:
    float VolumeMultiplier = 1.f;
    float PitchMultiplier = 1.f;
};

class SoundWave : public SoundBase {
    VESKA_CLASS(SoundWave, SoundBase)

public:
    bool bLooping = false;
    float Volume = 1.f;
    float Pitch = 1.f;
};

enum class EAttenuationShape : uint8_t { Sphere = 0, Capsule = 1, Box = 2, Cone = 3 };
Enum* StaticEnumOf(EAttenuationShape);

// How a sound fades with distance (the component's override or an attenuation asset).
struct AttenuationSettings {
    bool bAttenuate = true;
    bool bSpatialize = true;
    EAttenuationShape AttenuationShape = EAttenuationShape::Sphere;
    Vector AttenuationShapeExtents{400.f, 0.f, 0.f};
    float ConeOffset = 0.f;
    float FalloffDistance = 3600.f;
    static ScriptStruct* StaticStruct();
};

class SoundAttenuation : public Object {
    VESKA_CLASS(SoundAttenuation, Object)

public:
    AttenuationSettings Attenuation;
};

class SoundConcurrency : public Object {
    VESKA_CLASS(SoundConcurrency, Object)
};

}  // namespace veska
