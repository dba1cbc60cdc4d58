#pragma once
// The audio device: everything that plays goes through it (audio components, 2-D sounds, sounds at
// a location). The recording device plays nothing and logs every play, stop, sound change and
// natural end with the world's game and real time and the sound's path; tests and headless runs
// read that log. A sound ends after its duration. While the game is paused, only UI sounds (the
// 2-D ones) advance.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/object/Object.h"

namespace veska {

class SoundBase;
class AudioComponent;
class World;

struct SoundPlayRequest {
    SoundBase* sound = nullptr;
    const World* world = nullptr;
    AudioComponent* component = nullptr;  // none for fire-and-forget sounds
    Vector location;
    bool spatial = false;
    bool uiSound = false;
    float volume = 1.f;
    float pitch = 1.f;
    float startTime = 0.f;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Starts a sound; returns its playback id (0: nothing played).
    virtual int32_t Play(const SoundPlayRequest& request) = 0;
    virtual void Stop(int32_t id) = 0;
    virtual bool IsPlaying(int32_t id) const = 0;
    // An audio component's sound was replaced.
    virtual void SoundChanged(const AudioComponent& component, const SoundBase* oldSound, const SoundBase* newSound) = 0;
    // Advances the sounds of a world by one frame and ends those that have run out.
    virtual void Update(const World* world, float deltaSeconds, bool paused) = 0;
    virtual void StopSoundsOfWorld(const World* world) = 0;
};

struct AudioEvent {
    enum class Kind : uint8_t { Play, Stop, Finish, SoundChange };
    Kind kind;
    float worldTime;
    float realTime;
    std::string sound;   // path name; "" for none
    std::string source;  // the audio component's path, "2D" or "Location"
    Vector location;
    float volume = 1.f;
    int32_t id = 0;
};
const char* ToString(AudioEvent::Kind kind);

class RecordingAudioDevice : public AudioDevice {
public:
    int32_t Play(const SoundPlayRequest& request) override;
    void Stop(int32_t id) override;
    bool IsPlaying(int32_t id) const override;
    void SoundChanged(const AudioComponent& component, const SoundBase* oldSound, const SoundBase* newSound) override;
    void Update(const World* world, float deltaSeconds, bool paused) override;
    void StopSoundsOfWorld(const World* world) override;

    const std::vector<AudioEvent>& Log() const { return log_; }
    void ClearLog() { log_.clear(); }
    // The log as lines "<time> <Kind> <sound> <source>", one per event.
    std::string FormatLog() const;
    // The sounds started, in order (their paths).
    std::vector<std::string> PlayedSounds() const;
    size_t ActiveCount() const { return active_.size(); }

private:
    struct Active {
        int32_t id;
        ObjectHandle sound;
        std::string soundPath;
        std::string source;
        const World* world;
        ObjectHandle component;
        bool uiSound;
        double remaining;  // seconds of sound left; negative: loops until stopped
        Vector location;
    };
    void Record(AudioEvent::Kind kind, const World* world, const std::string& sound, const std::string& source, const Vector& location, float volume,
                int32_t id);
    std::vector<Active> active_;
    std::vector<AudioEvent> log_;
    int32_t nextId_ = 1;
};

// The device in use: a process-wide recording device unless another one was set.
AudioDevice* GetAudioDevice();
// Sets the device in use (nullptr: back to the recording device).
void SetAudioDevice(AudioDevice* device);
RecordingAudioDevice& GetDefaultRecordingAudioDevice();

}  // namespace veska
