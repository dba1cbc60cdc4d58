/*
 * Keeps the books of playback without making a sound: each started sound becomes an entry in a
 * list of active ones, counts down its remaining seconds frame by frame and leaves the list when
 * it is stopped or runs out. Play hands out the id that Stop and IsPlaying look up, and Update
 * runs the clock for one world at a time. Starts, stops, ends and sound changes all pass through
 * Record, which stamps them with the world's clocks.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>

#include "engine/core/EventLog.h"
#include "engine/audio/SoundBase.h"
#include "engine/core/Format.h"

namespace veska {

const char* ToString(AudioEvent::Kind kind) {
    switch (kind) {
        case AudioEvent::Kind::Play: return "Play";
        case AudioEvent::Kind::Stop: return "Stop";
        case AudioEvent::Kind::Finish: return "Finish";
        case AudioEvent::Kind::SoundChange: return "SoundChange";
    }
    return "?";
}

namespace {
std::string PathOf(const SoundBase* sound) { return sound ? sound->GetPathName() : std::string(); }
}  // namespace

void RecordingAudioDevice::Record(AudioEvent::Kind kind, const AudioWorld* world, const std::string& sound, const std::string& source, const Vector& location,
                                  float volume, int32_t id) {
    // Dropping the oldest before adding keeps the log within the window: with 4096 events held,
    // the next one pushes out the first and dropped_ rises by one. ClearLog does not reset that
    // count.
    if (log_.size() == kAudioLogWindow) {
        log_.pop_front();
        ++dropped_;
    }
    log_.push_back({kind, world ? world->GetTimeSeconds() : 0.f, world ? world->GetRealTimeSeconds() : 0.f, sound, source, location, volume, id});
    if (kind == AudioEvent::Kind::Play) events::Record("sound", "play " + sound + " (" + source + ")");
    else if (kind == AudioEvent::Kind::Stop) events::Record("sound", "stop " + sound);
}

int32_t RecordingAudioDevice::Play(const SoundPlayRequest& request) {
    if (!request.sound) return 0;
    const int32_t id = nextId_++;
    const std::string source = request.component ? request.component->GetEmitterObject().GetPathName() : request.spatial ? "Location" : "2D";
    const float pitch = request.pitch > 0.f ? request.pitch : 1.f;
    // Seconds on the world's clock until the end: a 3 s sound started at 1 s with pitch 2 has (3 -
    // 1) / 2 = 1 s left. A start past the end gives 0, which ends at the next Update that advances
    // it; -1 marks a loop that Update passes over.
    const double remaining = request.sound->IsLooping() ? -1.0 : std::max(0.0, static_cast<double>(request.sound->Duration - request.startTime) / pitch);
    active_.push_back({id, ObjectHandle(request.sound), PathOf(request.sound), source, request.world,
                       request.component ? ObjectHandle(&request.component->GetEmitterObject()) : ObjectHandle(), request.component, request.uiSound,
                       remaining, request.location});
    Record(AudioEvent::Kind::Play, request.world, PathOf(request.sound), source, request.location, request.volume, id);
    return id;
}

void RecordingAudioDevice::Stop(int32_t id) {
    auto it = std::find_if(active_.begin(), active_.end(), [&](const Active& a) { return a.id == id; });
    if (it == active_.end()) return;
    // Copied because erasing the entry invalidates the iterator before the event is recorded.
    const Active a = *it;
    active_.erase(it);
    Record(AudioEvent::Kind::Stop, a.world, a.soundPath, a.source, a.location, 1.f, a.id);
}

bool RecordingAudioDevice::IsPlaying(int32_t id) const {
    return std::any_of(active_.begin(), active_.end(), [&](const Active& a) { return a.id == id; });
}

void RecordingAudioDevice::SoundChanged(const AudioEmitter& component, const SoundBase* oldSound, const SoundBase* newSound) {
    Record(AudioEvent::Kind::SoundChange, component.GetAudioWorld(), PathOf(newSound), component.GetEmitterObject().GetPathName(),
           component.GetEmitterLocation(), 1.f, 0);
    (void)oldSound;
}

void RecordingAudioDevice::Update(const AudioWorld* world, float deltaSeconds, bool paused) {
    std::vector<Active> finished;
    for (Active& a : active_) {
        if (a.world != world || (paused && !a.uiSound) || a.remaining < 0.0) continue;
        a.remaining -= deltaSeconds;
        if (a.remaining <= 0.0) finished.push_back(a);
    }
    // The ended sounds are handled from copies in a second pass, since NotifyFinished may start or
    // stop sounds and so change active_. Each entry is gone before its component is told, so
    // IsPlaying already answers false there.
    for (const Active& f : finished) {
        std::erase_if(active_, [&](const Active& a) { return a.id == f.id; });
        Record(AudioEvent::Kind::Finish, f.world, f.soundPath, f.source, f.location, 1.f, f.id);
        if (f.component.Get()) f.emitter->NotifyFinished(f.id);
    }
}

void RecordingAudioDevice::StopSoundsOfWorld(const AudioWorld* world) {
    // Stop erases from active_, so the ids are gathered first.
    std::vector<int32_t> ids;
    for (const Active& a : active_)
        if (a.world == world) ids.push_back(a.id);
    for (int32_t id : ids) Stop(id);
}

std::string RecordingAudioDevice::FormatLog() const {
    std::string out;
    for (const AudioEvent& e : log_) out += Printf("%.3f %s %s %s\n", e.worldTime, ToString(e.kind), e.sound.c_str(), e.source.c_str());
    return out;
}

std::vector<std::string> RecordingAudioDevice::PlayedSounds() const {
    std::vector<std::string> out;
    for (const AudioEvent& e : log_)
        if (e.kind == AudioEvent::Kind::Play) out.push_back(e.sound);
    return out;
}

}  // namespace veska
