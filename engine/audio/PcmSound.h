#pragma once
// Decoded sound samples, as an output device takes them: 16-bit integers, interleaved channels.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace veska {

class SoundBase;

struct PcmSound {
    int32_t channels = 1;
    int32_t sampleRate = 44100;
    std::vector<int16_t> samples;
    double Seconds() const {
        return channels > 0 && sampleRate > 0 ? double(samples.size()) / double(channels) / double(sampleRate) : 0.0;
    }
};

// Finds and decodes the samples of a sound asset; false with a one-line error naming the file.
// The layer that knows where sound files live (content) provides it.
using SoundLoader = std::function<bool(const SoundBase& sound, PcmSound& out, std::string& error)>;

}  // namespace veska
