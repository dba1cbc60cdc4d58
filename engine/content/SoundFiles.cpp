/*
 * Turns a sound asset into 16-bit PCM held in memory. The loader made by SoundFileLoader picks a
 * .wav path, from the sound's SampleFile if set and otherwise from its asset path, and hands it to
 * LoadSoundFile. That reads the whole file into a string, which libsndfile then decodes through
 * the callbacks below, sharing one MemoryFile as their cursor. Failures come back as false with a
 * message in `error`.
 */
#include "engine/content/SoundFiles.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>

#include "engine/audio/SoundBase.h"
#include "engine/content/ContentError.h"

namespace veska {

namespace {

// libsndfile reads the bytes the content reader brought in, through its virtual I/O.
struct MemoryFile {
    // Borrowed, so the string must outlive the SNDFILE that reads through it.
    const std::string& bytes;
    sf_count_t at = 0;
};

sf_count_t Length(void* user) { return sf_count_t(static_cast<MemoryFile*>(user)->bytes.size()); }
sf_count_t Seek(sf_count_t offset, int whence, void* user) {
    auto* f = static_cast<MemoryFile*>(user);
    const sf_count_t size = sf_count_t(f->bytes.size());
    sf_count_t to = whence == SEEK_SET ? offset : whence == SEEK_CUR ? f->at + offset : size + offset;
    // Keeping the cursor within 0..size means Read never computes a negative remainder.
    f->at = std::clamp<sf_count_t>(to, 0, size);
    return f->at;
}
sf_count_t Read(void* out, sf_count_t count, void* user) {
    auto* f = static_cast<MemoryFile*>(user);
    // Near the end this is a short read: with 10 bytes left and 64 asked for, 10 are copied, then
    // 0.
    const sf_count_t n = std::clamp<sf_count_t>(sf_count_t(f->bytes.size()) - f->at, 0, count);
    std::memcpy(out, f->bytes.data() + f->at, size_t(n));
    f->at += n;
    return n;
}
sf_count_t Write(const void*, sf_count_t, void*) { return 0; }
sf_count_t Tell(void* user) { return static_cast<MemoryFile*>(user)->at; }

constexpr sf_count_t kMaxSeconds = 600;

}  // namespace

// "/Game/Audio/Hit.Hit" gives folder + "/Game/Audio/Hit.wav"; an empty result means the path was
// refused.
std::string SoundFilePath(const std::string& folder, const std::string& assetPath) {
    std::string package = assetPath.substr(0, assetPath.find('.'));
    if (package.size() < 2 || package[0] != '/') return {};
    size_t start = 1;
    // `<=` lets a trailing slash yield one last empty segment, so "/Game/" is refused.
    while (start <= package.size()) {
        const size_t end = std::min(package.find('/', start), package.size());
        const std::string segment = package.substr(start, end - start);
        if (segment.empty() || segment == "..") return {};
        start = end + 1;
    }
    return folder + package + ".wav";
}

bool LoadSoundFile(const std::string& path, PcmSound& out, std::string& error) {
    std::string bytes;
    if (!ReadContentFile(path, bytes, error)) return false;
    MemoryFile file{bytes};
    SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
    SF_INFO info{};
    SNDFILE* sound = sf_open_virtual(&io, SFM_READ, &info, &file);
    if (!sound) {
        // With no handle to ask, a null argument gets the reason for the failed open.
        error = DisplayPath(path) + ": not a sound file (" + sf_strerror(nullptr) + ")";
        return false;
    }
    bool ok = false;
    if (info.channels != 1 && info.channels != 2) error = DisplayPath(path) + ": " + std::to_string(info.channels) + " channels (1 or 2)";
    else if (info.samplerate < 8000 || info.samplerate > 192000) error = DisplayPath(path) + ": sample rate " + std::to_string(info.samplerate);
    else if (info.frames < 0 || info.frames > kMaxSeconds * info.samplerate) error = DisplayPath(path) + ": longer than ten minutes";
    else {
        out.channels = info.channels;
        out.sampleRate = info.samplerate;
        out.samples.assign(size_t(info.frames) * size_t(info.channels), 0);
        const sf_count_t got = sf_readf_short(sound, out.samples.data(), info.frames);
        // Trims to the frames really decoded: stereo with 1000 frames promised and 900 read keeps
        // 1800 samples.
        out.samples.resize(size_t(std::max<sf_count_t>(got, 0)) * size_t(info.channels));
        ok = true;
    }
    sf_close(sound);
    return ok;
}

const std::string& BuildSoundDir() {
    static const std::string dir = VESKA_BUILD_SOUND_DIR;
    return dir;
}

SoundLoader SoundFileLoader(const std::string& folder) {
    // Captures `folder` by copy because the loader may outlive the caller's string.
    return [folder](const SoundBase& sound, PcmSound& out, std::string& error) {
        const std::string file = sound.SampleFile.empty() ? SoundFilePath(folder, sound.GetPathName()) : folder + "/" + sound.SampleFile + ".wav";
        if (file.empty()) {
            error = "audio: " + Quote(sound.GetPathName()) + " names no sound file";
            return false;
        }
        return LoadSoundFile(file, out, error);
    };
}

}  // namespace veska
