#pragma once
// The audio device of a windowed run: plays through OpenAL Soft, which mixes, positions the sounds
// around the listener and fades them with distance. What plays when, and when a sound ends, stays
// the recording device's: this device hands every call to it first and mirrors the result on the
// output, so a game behaves the same with and without speakers and the event log still tells what
// was heard. A sound whose samples cannot be found plays silently for its duration (one line
// names the file once).
//
// Attenuation: the engine's linear falloff, full volume within the shape's radius (the extents' X
// for spheres and cones; boxes and capsules as the sphere around them) and silence at radius +
// FalloffDistance. Sounds without attenuation and 2-D sounds do not fade. A paused world pauses its
// sounds, except the interface ones.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/PcmSound.h"

namespace veska {

class OpenAlAudioDevice final : public AudioDevice {
public:
    // Opens the named output, or the system's default with an empty name; nullptr with the error
    // when there is none. `book` keeps the bookkeeping and the log and must outlive the device.
    static std::unique_ptr<OpenAlAudioDevice> Open(RecordingAudioDevice& book, SoundLoader loader, const std::string& deviceName,
                                                   std::string& error);
    ~OpenAlAudioDevice() override;
    OpenAlAudioDevice(const OpenAlAudioDevice&) = delete;
    OpenAlAudioDevice& operator=(const OpenAlAudioDevice&) = delete;

    int32_t Play(const SoundPlayRequest& request) override;
    void Stop(int32_t id) override;
    bool IsPlaying(int32_t id) const override;
    void SoundChanged(const AudioEmitter& component, const SoundBase* oldSound, const SoundBase* newSound) override;
    void Update(const AudioWorld* world, float deltaSeconds, bool paused) override;
    void StopSoundsOfWorld(const AudioWorld* world) override;
    void SetListener(const Vector& location, const Vector& forward, const Vector& up) override;

    // How many sounds are on the output now.
    size_t VoiceCount() const { return voices_.size(); }

private:
    struct Voice {
        int32_t id;
        unsigned source;
        const AudioWorld* world;
        bool uiSound;
        bool spatial;
        ObjectHandle component;
        AudioEmitter* emitter;  // used only while the component's handle is valid
        bool paused = false;
    };
    struct Context;
    OpenAlAudioDevice(RecordingAudioDevice& book, SoundLoader loader, std::unique_ptr<Context> context);
    // The output buffer of a sound's samples, made on first use; 0 when it has none.
    unsigned BufferOf(const SoundBase& sound);
    void Release(Voice& voice);

    RecordingAudioDevice& book_;
    SoundLoader loader_;
    std::unique_ptr<Context> context_;
    std::unordered_map<std::string, unsigned> buffers_;  // by sound path
    std::vector<Voice> voices_;
};

}  // namespace veska
