/*
 * Plays one sound at a time for a component by handing requests to the audio device of its world.
 * Play gathers the component's settings into a request and keeps the id the device returns; Stop,
 * IsPlaying and NotifyFinished all work from that id, with 0 meaning that nothing is playing.
 * Activation, deactivation, end of play and destruction all come down to Play or Stop. bIsActive
 * is kept separately from the id, so a component can be active without a sound.
 */
#include "engine/world/AudioComponent.h"

#include "engine/world/Actor.h"
#include "engine/world/World.h"

namespace veska {

AudioComponent::AudioComponent() { bAutoActivate = true; }

// Looked up on each use, so callers must handle null, as when the component has no world.
AudioDevice* AudioComponent::Device() const {
    const World* world = GetWorld();
    return world ? world->GetAudioDevice() : nullptr;
}

void AudioComponent::Play(float StartTime) {
    // Ends the previous playback while its id is still known; the id is overwritten below.
    Stop();
    // Set before the sound check, so a component without a sound still counts as active.
    bIsActive = true;
    if (!Sound) return;
    SoundPlayRequest request;
    request.sound = Sound.Get();
    request.world = GetWorld();
    request.component = this;
    request.location = K2_GetComponentLocation();
    // A UI sound is never spatial, whatever bAllowSpatialization says.
    request.spatial = bAllowSpatialization && !bIsUISound;
    request.uiSound = bIsUISound;
    request.volume = VolumeMultiplier;
    request.pitch = PitchMultiplier;
    request.startTime = StartTime;
    // Settings that exist but have bAttenuate off leave the request as if there were none.
    if (const AttenuationSettings* settings = GetAttenuationSettingsToApply(); settings && settings->bAttenuate) {
        request.attenuate = true;
        request.attenuation = *settings;
    }
    AudioDevice* device = Device();
    playbackId_ = device ? device->Play(request) : 0;
}

void AudioComponent::Stop() {
    if (playbackId_ != 0) {
        const int32_t id = playbackId_;
        // Cleared before the device is called, so a NotifyFinished for this id arriving during
        // that call no longer matches and does not broadcast. It also makes a second Stop do
        // nothing.
        playbackId_ = 0;
        if (AudioDevice* device = Device()) device->Stop(id);
    }
}

bool AudioComponent::IsPlaying() const {
    const AudioDevice* device = Device();
    return playbackId_ != 0 && device && device->IsPlaying(playbackId_);
}

void AudioComponent::SetSound(ObjectRef<SoundBase> NewSound) {
    // Has to be read first, because Stop clears the id that IsPlaying depends on.
    const bool wasPlaying = IsPlaying();
    Stop();
    const SoundBase* old = Sound.Get();
    Sound = NewSound;
    // Sent after the swap, when the component already holds the new sound, and also when nothing
    // was playing.
    if (AudioDevice* device = Device()) device->SoundChanged(*this, old, NewSound.Get());
    if (wasPlaying) Play(0.f);
}

// The override wins even when an asset is set. The pointer refers into this component or the
// asset, so it is meant for immediate use, as in Play.
const AttenuationSettings* AudioComponent::GetAttenuationSettingsToApply() const {
    if (bOverrideAttenuation) return &AttenuationOverrides;
    return AttenuationSettingsAsset ? &AttenuationSettingsAsset->Attenuation : nullptr;
}

void AudioComponent::Activate(bool bReset) {
    // An active component is left alone unless bReset is set, which restarts its sound from the
    // beginning.
    if (bReset || !bIsActive) Play(0.f);
}

void AudioComponent::Deactivate() {
    Stop();
    bIsActive = false;
}

void AudioComponent::EndPlay(EEndPlayReason reason) {
    // Done before the base class ends play, while the component can still reach its device through
    // the world.
    Stop();
    SceneComponent::EndPlay(reason);
}

void AudioComponent::BeginDestroy() { Stop(); }

const AudioWorld* AudioComponent::GetAudioWorld() const { return GetWorld(); }

void AudioComponent::NotifyFinished(int32_t id) {
    // Ignores a notice for a playback that was since stopped or replaced: if 7 ends after Play
    // stored 8, the new sound is unaffected.
    if (id != playbackId_) return;
    // The state is cleared before the broadcast, so a handler sees an idle component and may call
    // Play, whose new id is not wiped afterwards.
    playbackId_ = 0;
    bIsActive = false;
    OnAudioFinished.Broadcast();
    // Comes last because it takes the component off its actor; no member is used after it.
    if (bAutoDestroy)
        if (Actor* owner = GetOwner()) owner->RemoveOwnedComponent(this);
}

VESKA_IMPLEMENT_CLASS(AudioComponent, "/Script/Engine", "AudioComponent", "Engine", ClassFlags::HasInstancedReference)
void AudioComponent::RegisterReflection(ClassBuilder<AudioComponent>& b) {
    const uint64_t edit = PropertyFlags::EditAnywhere;
    // The asset reference is registered as AttenuationSettings, although its C++ member is
    // AttenuationSettingsAsset. The audio finished event has its own flags, which let it be
    // assigned rather than edited.
    b.Property("Sound", &AudioComponent::Sound, edit)
        .Property("VolumeMultiplier", &AudioComponent::VolumeMultiplier, edit)
        .Property("PitchMultiplier", &AudioComponent::PitchMultiplier, edit)
        .Property("bAllowSpatialization", &AudioComponent::bAllowSpatialization, edit)
        .Property("bIsUISound", &AudioComponent::bIsUISound, edit)
        .Property("bAutoDestroy", &AudioComponent::bAutoDestroy, edit)
        .Property("bOverrideAttenuation", &AudioComponent::bOverrideAttenuation, edit)
        .Property("AttenuationSettings", &AudioComponent::AttenuationSettingsAsset, edit)
        .Property("AttenuationOverrides", &AudioComponent::AttenuationOverrides, edit)
        .Property("bOverridePriority", &AudioComponent::bOverridePriority, edit)
        .Property("Priority", &AudioComponent::Priority, edit)
        .Property("OnAudioFinished", &AudioComponent::OnAudioFinished, PropertyFlags::BlueprintAssignable | PropertyFlags::BlueprintVisible | PropertyFlags::NativePublic);
    const uint32_t call = FunctionFlags::Callable;
    // The names in braces label the parameters in order, so they must follow the C++ signatures.
    b.Function<&AudioComponent::IsPlaying>("IsPlaying", {}, call | FunctionFlags::BlueprintPure)
        .Function<&AudioComponent::Play>("Play", {"StartTime"}, call)
        .Function<&AudioComponent::SetPitchMultiplier>("SetPitchMultiplier", {"NewPitchMultiplier"}, call)
        .Function<&AudioComponent::SetSound>("SetSound", {"NewSound"}, call)
        .Function<&AudioComponent::SetVolumeMultiplier>("SetVolumeMultiplier", {"NewVolumeMultiplier"}, call)
        .Function<&AudioComponent::Stop>("Stop", {}, call);
}

}  // namespace veska
