#pragma once
// A sound source in the world: one sound at a time. Play starts the sound from the start time
// (cutting off what was playing), SetSound stops the current sound, swaps it and restarts when
// something was playing. Auto-activating components start playing when their actor begins play.
#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundBase.h"
#include "engine/object/Delegate.h"
#include "engine/world/SceneComponent.h"

namespace veska {

class AudioComponent : public SceneComponent, public AudioEmitter {
    VESKA_CLASS(AudioComponent, SceneComponent)

public:
    AudioComponent();
    ObjectRef<SoundBase> Sound;
    float VolumeMultiplier = 1.f;
    float PitchMultiplier = 1.f;
    bool bAllowSpatialization = true;
    bool bIsUISound = false;
    bool bAutoDestroy = false;
    bool bOverrideAttenuation = false;
    ObjectRef<SoundAttenuation> AttenuationSettingsAsset;
    AttenuationSettings AttenuationOverrides;
    bool bOverridePriority = false;
    float Priority = 1.f;
    MulticastDelegate OnAudioFinished;

    void Play(float StartTime);
    void Stop();
    bool IsPlaying() const;
    void SetSound(ObjectRef<SoundBase> NewSound);
    void SetVolumeMultiplier(float NewVolumeMultiplier) { VolumeMultiplier = NewVolumeMultiplier; }
    void SetPitchMultiplier(float NewPitchMultiplier) { PitchMultiplier = NewPitchMultiplier; }
    // The settings in effect: the override, the asset's, or none.
    const AttenuationSettings* GetAttenuationSettingsToApply() const;

    void Activate(bool bReset) override;
    void Deactivate() override;
    void EndPlay(EEndPlayReason reason) override;
    void BeginDestroy() override;
    // Called by the device when the sound ran out.
    void NotifyFinished(int32_t id) override;
    const Object& GetEmitterObject() const override { return *this; }
    const AudioWorld* GetAudioWorld() const override;
    Vector GetEmitterLocation() const override { return K2_GetComponentLocation(); }

private:
    // The device of the engine running this component's world; nullptr outside one.
    AudioDevice* Device() const;
    int32_t playbackId_ = 0;
};

}  // namespace veska
