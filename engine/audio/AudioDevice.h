#pragma once
// The audio device: everything that plays goes through it (audio components, 2-D sounds, sounds at
// a location). The recording device plays nothing and logs every play, stop, sound change and
// natural end with the world's game and real time and the sound's path; tests and headless runs
// read that log. It keeps only the latest kAudioLogWindow events, so that a run of any length stays
// in bounded memory (the event log streams every play and stop as it happens). A sound ends after its duration. While the game is paused, only UI sounds (the
// 2-D ones) advance. The engine loop owns the device its worlds play through.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/audio/SoundBase.h"
#include "engine/core/Math.h"
#include "engine/object/Object.h"

namespace veska {

class SoundBase;

// What the device needs of the world a sound plays in (the world, a layer above, implements it):
// its sounds are kept per world and its clocks stamp the log.
class AudioWorld {
public:
    virtual float GetTimeSeconds() const = 0;
    virtual float GetRealTimeSeconds() const = 0;

protected:
    ~AudioWorld() = default;
};

// What the device needs of the audio component a sound plays on (implemented in the world layer).
class AudioEmitter {
public:
    // The component as an engine object: its path names the log's source, its handle tells
    // whether it still lives.
    virtual const Object& GetEmitterObject() const = 0;
    virtual const AudioWorld* GetAudioWorld() const = 0;
    virtual Vector GetEmitterLocation() const = 0;
    // The sound with this playback id ran out.
    virtual void NotifyFinished(int32_t id) = 0;

protected:
    ~AudioEmitter() = default;
};

struct SoundPlayRequest {
    SoundBase* sound = nullptr;
    const AudioWorld* world = nullptr;
    AudioEmitter* component = nullptr;  // none for fire-and-forget sounds
    Vector location;
    bool spatial = false;
    bool uiSound = false;
    float volume = 1.f;
    float pitch = 1.f;
    float startTime = 0.f;
    // How a spatial sound fades with distance; without it, it does not fade.
    bool attenuate = false;
    AttenuationSettings attenuation;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Starts a sound; returns its playback id (0: nothing played).
    virtual int32_t Play(const SoundPlayRequest& request) = 0;
    virtual void Stop(int32_t id) = 0;
    virtual bool IsPlaying(int32_t id) const = 0;
    // An audio component's sound was replaced.
    virtual void SoundChanged(const AudioEmitter& component, const SoundBase* oldSound, const SoundBase* newSound) = 0;
    // Advances the sounds of a world by one frame and ends those that have run out.
    virtual void Update(const AudioWorld* world, float deltaSeconds, bool paused) = 0;
    virtual void StopSoundsOfWorld(const AudioWorld* world) = 0;
    // Where the player hears from, once a frame: the view's location and its forward and up
    // directions. Only a device with an output cares.
    virtual void SetListener(const Vector& location, const Vector& forward, const Vector& up) {
        (void)location, (void)forward, (void)up;
    }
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

// Far more than a test or a frame produces, far less than hours of play.
constexpr size_t kAudioLogWindow = 4096;

class RecordingAudioDevice : public AudioDevice {
public:
    int32_t Play(const SoundPlayRequest& request) override;
    void Stop(int32_t id) override;
    bool IsPlaying(int32_t id) const override;
    void SoundChanged(const AudioEmitter& component, const SoundBase* oldSound, const SoundBase* newSound) override;
    void Update(const AudioWorld* world, float deltaSeconds, bool paused) override;
    void StopSoundsOfWorld(const AudioWorld* world) override;

    // The latest events, oldest first (at most kAudioLogWindow).
    const std::deque<AudioEvent>& Log() const { return log_; }
    // Events no longer kept, the oldest first to go.
    uint64_t DroppedCount() const { return dropped_; }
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
        const AudioWorld* world;
        ObjectHandle component;
        AudioEmitter* emitter;  // used only while the component's handle is valid
        bool uiSound;
        double remaining;  // seconds of sound left; negative: loops until stopped
        Vector location;
    };
    void Record(AudioEvent::Kind kind, const AudioWorld* world, const std::string& sound, const std::string& source, const Vector& location, float volume,
                int32_t id);
    std::vector<Active> active_;
    std::deque<AudioEvent> log_;
    uint64_t dropped_ = 0;
    int32_t nextId_ = 1;
};

}  // namespace veska
