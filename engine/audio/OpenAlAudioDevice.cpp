/*
 * Puts the sounds that the recording device accepts on an OpenAL output. Play takes its id from
 * the book, finds or makes the sample buffer and starts one source for it; Update, Stop and
 * StopSoundsOfWorld let the book act first and then bring the sources into line. Voices share
 * their id with the book, which alone decides whether a sound still plays. Buffers are cached by
 * sound path until the device closes, and a sound without a buffer or source lives on only in the
 * book.
 */
#include "engine/audio/OpenAlAudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/SoundBase.h"
#include "engine/core/Log.h"

namespace veska {

namespace {

// The engine's axes (X forward, Y right, Z up, left-handed) in OpenAL's (X right, Y up, -Z forward).
void ToAl(const Vector& v, ALfloat out[3]) {
    // Forward (1, 0, 0) becomes (0, 0, -1) and right (0, 1, 0) becomes (1, 0, 0); the one negated
    // axis turns the left-handed system into a right-handed one.
    out[0] = v.Y;
    out[1] = v.Z;
    out[2] = -v.X;
}

float InnerRadius(const AttenuationSettings& a) {
    const Vector& e = a.AttenuationShapeExtents;
    switch (a.AttenuationShape) {
        // The distance from the center to a corner: extents (300, 400, 0) give 500.
        case EAttenuationShape::Box: return std::sqrt(e.X * e.X + e.Y * e.Y + e.Z * e.Z);
        case EAttenuationShape::Capsule: return e.X + e.Y;  // half height and radius
        case EAttenuationShape::Sphere:
        case EAttenuationShape::Cone: break;
    }
    return e.X;
}

// The sound asset's own volume and pitch, which multiply what the player of the sound asks for.
float CueVolume(const SoundBase& sound) {
    if (sound.IsA<SoundCue>()) return static_cast<const SoundCue&>(sound).VolumeMultiplier;
    if (sound.IsA<SoundWave>()) return static_cast<const SoundWave&>(sound).Volume;
    return 1.f;
}

float CuePitch(const SoundBase& sound) {
    if (sound.IsA<SoundCue>()) return static_cast<const SoundCue&>(sound).PitchMultiplier;
    if (sound.IsA<SoundWave>()) return static_cast<const SoundWave&>(sound).Pitch;
    return 1.f;
}

}  // namespace

// Owns the output. The context must be unbound before it is destroyed, and destroyed before its
// device is closed; the null checks let Open drop a half-made one on failure.
struct OpenAlAudioDevice::Context {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    ~Context() {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }
};

std::unique_ptr<OpenAlAudioDevice> OpenAlAudioDevice::Open(RecordingAudioDevice& book, SoundLoader loader, const std::string& deviceName,
                                                           std::string& error) {
    auto context = std::make_unique<Context>();
    context->device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
    if (!context->device) {
        error = "audio: no output device" + (deviceName.empty() ? std::string() : " \"" + deviceName + "\"");
        return nullptr;
    }
    context->context = alcCreateContext(context->device, nullptr);
    if (!context->context || !alcMakeContextCurrent(context->context)) {
        error = "audio: the output device cannot mix";
        return nullptr;
    }
    // The engine's falloff is linear and silent past its end; each source sets its own distances.
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
    return std::unique_ptr<OpenAlAudioDevice>(new OpenAlAudioDevice(book, std::move(loader), std::move(context)));
}

OpenAlAudioDevice::OpenAlAudioDevice(RecordingAudioDevice& book, SoundLoader loader, std::unique_ptr<Context> context)
    : book_(book), loader_(std::move(loader)), context_(std::move(context)) {}

OpenAlAudioDevice::~OpenAlAudioDevice() {
    // Sources go before buffers, because OpenAL refuses to delete a buffer that a source still
    // uses. The context is a member and so outlives this body.
    for (Voice& v : voices_) Release(v);
    for (auto& [path, buffer] : buffers_)
        if (buffer) alDeleteBuffers(1, &buffer);
}

unsigned OpenAlAudioDevice::BufferOf(const SoundBase& sound) {
    const std::string path = sound.GetPathName();
    // A cached 0 counts as found: a sound that failed once is neither loaded nor reported again.
    if (auto it = buffers_.find(path); it != buffers_.end()) return it->second;
    unsigned buffer = 0;
    PcmSound pcm;
    std::string error;
    if (!loader_ || !loader_(sound, pcm, error)) {
        log::Write(log::Level::Warning, "audio", error.empty() ? "no samples for " + path : error);
    } else if ((pcm.channels == 1 || pcm.channels == 2) && !pcm.samples.empty()) {
        alGenBuffers(1, &buffer);
        alBufferData(buffer, pcm.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.samples.data(),
                     ALsizei(pcm.samples.size() * sizeof(int16_t)), pcm.sampleRate);
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &buffer);
            buffer = 0;
            log::Write(log::Level::Warning, "audio", "the output refused the samples of " + path);
        }
    }
    buffers_.emplace(path, buffer);
    return buffer;
}

int32_t OpenAlAudioDevice::Play(const SoundPlayRequest& request) {
    const int32_t id = book_.Play(request);
    if (id == 0) return 0;
    const unsigned buffer = BufferOf(*request.sound);
    if (buffer == 0) return id;  // silent, but it runs its course
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return id;  // out of voices: heard by nobody
    alSourcei(source, AL_BUFFER, ALint(buffer));
    alSourcef(source, AL_GAIN, std::max(0.f, request.volume * CueVolume(*request.sound)));
    // A requested pitch of 0 or less counts as 1, as it does in the book. The clamp below keeps
    // the product positive, which OpenAL requires.
    const float pitch = (request.pitch > 0.f ? request.pitch : 1.f) * CuePitch(*request.sound);
    alSourcef(source, AL_PITCH, std::clamp(pitch, 0.01f, 8.f));
    alSourcei(source, AL_LOOPING, request.sound->IsLooping() ? AL_TRUE : AL_FALSE);
    ALfloat at[3];
    ToAl(request.location, at);
    if (request.spatial) {
        alSourcei(source, AL_SOURCE_RELATIVE, AL_FALSE);
        alSourcefv(source, AL_POSITION, at);
    } else {
        // Position zero relative to the listener: the sound stays at the player's ears wherever
        // the view goes.
        const ALfloat here[3] = {0.f, 0.f, 0.f};
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcefv(source, AL_POSITION, here);
    }
    if (request.spatial && request.attenuate) {
        const float inner = std::max(0.f, InnerRadius(request.attenuation));
        // The default settings of 400 and 3600 give full volume up to 400, half at 2200 and
        // silence from 4000. The lower bounds of 0.001 keep the maximum distance above the
        // reference distance, as the linear model divides by their difference.
        alSourcef(source, AL_REFERENCE_DISTANCE, std::max(inner, 0.001f));
        alSourcef(source, AL_MAX_DISTANCE, std::max(inner, 0.001f) + std::max(request.attenuation.FalloffDistance, 0.001f));
        alSourcef(source, AL_ROLLOFF_FACTOR, 1.f);
    } else {
        alSourcef(source, AL_ROLLOFF_FACTOR, 0.f);
    }
    if (request.startTime > 0.f) alSourcef(source, AL_SEC_OFFSET, request.startTime);
    alSourcePlay(source);
    voices_.push_back({id, source, request.world, request.uiSound, request.spatial,
                       request.component ? ObjectHandle(&request.component->GetEmitterObject()) : ObjectHandle(), request.component});
    return id;
}

void OpenAlAudioDevice::Release(Voice& voice) {
    // Source 0 marks a voice as released, so a second call does nothing and the callers can sweep
    // such voices out of the list afterwards.
    if (voice.source == 0) return;
    alSourceStop(voice.source);
    alDeleteSources(1, &voice.source);
    voice.source = 0;
}

void OpenAlAudioDevice::Stop(int32_t id) {
    book_.Stop(id);
    for (Voice& v : voices_)
        if (v.id == id) Release(v);
    std::erase_if(voices_, [](const Voice& v) { return v.source == 0; });
}

bool OpenAlAudioDevice::IsPlaying(int32_t id) const { return book_.IsPlaying(id); }

void OpenAlAudioDevice::SoundChanged(const AudioEmitter& component, const SoundBase* oldSound, const SoundBase* newSound) {
    book_.SoundChanged(component, oldSound, newSound);
}

void OpenAlAudioDevice::Update(const AudioWorld* world, float deltaSeconds, bool paused) {
    // The book runs first: it may end sounds and notify their components, which can call Play or
    // Stop here and change voices_. By the loop below that is over.
    book_.Update(world, deltaSeconds, paused);
    for (Voice& v : voices_) {
        if (v.world != world) continue;
        if (!book_.IsPlaying(v.id)) {
            Release(v);
            continue;
        }
        // A spatial sound without a live component stays at the last position it was given.
        if (v.spatial && v.component.Get()) {
            ALfloat at[3];
            ToAl(v.emitter->GetEmitterLocation(), at);
            alSourcefv(v.source, AL_POSITION, at);
        }
        const bool hold = paused && !v.uiSound;
        // Only a change reaches OpenAL, since alSourcePlay starts a source that already plays over
        // again, while it resumes a paused one.
        if (hold != v.paused) {
            v.paused = hold;
            if (hold) alSourcePause(v.source);
            else alSourcePlay(v.source);
        }
    }
    std::erase_if(voices_, [](const Voice& v) { return v.source == 0; });
}

void OpenAlAudioDevice::StopSoundsOfWorld(const AudioWorld* world) {
    book_.StopSoundsOfWorld(world);
    for (Voice& v : voices_)
        if (v.world == world) Release(v);
    std::erase_if(voices_, [](const Voice& v) { return v.source == 0; });
}

void OpenAlAudioDevice::SetListener(const Vector& location, const Vector& forward, const Vector& up) {
    ALfloat at[3], orientation[6];
    ToAl(location, at);
    ToAl(forward, orientation);
    // OpenAL takes six numbers, the forward direction first and the up direction in the last
    // three.
    ToAl(up, orientation + 3);
    alListenerfv(AL_POSITION, at);
    alListenerfv(AL_ORIENTATION, orientation);
}

}  // namespace veska
