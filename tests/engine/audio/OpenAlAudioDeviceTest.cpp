// The output device through OpenAL Soft's file-writing back-end: what the mixer wrote is read back
// and measured, tone by tone, so the level of each sound can be told apart in one mix.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <thread>

#include "engine/app/Engine.h"
#include "engine/audio/OpenAlAudioDevice.h"
#include "engine/world/WorldFixtures.h"
#include "TestFolder.h"

namespace veska::test {
namespace {

namespace fs = std::filesystem;

// OpenAL Soft reads its configuration once per process, so every test here writes into one file
// whose name the first test chose; each opening of the device starts it anew.
const fs::path& WaveFile() {
    static const fs::path file = [] {
        const fs::path dir = TestFolder("openal");
        std::ofstream(dir / "alsoft.conf") << "[general]\ndrivers = wave\nchannels = stereo\nfrequency = 44100\nsample-type = int16\nhrtf = false\n"
                                              "[wave]\nfile = " << (dir / "mix.wav").string() << "\n";
        setenv("ALSOFT_CONF", (dir / "alsoft.conf").c_str(), 1);
        return dir / "mix.wav";
    }();
    return file;
}

// A steady tone: every loader call makes one at the frequency in the sound's name ("Tone500").
SoundLoader ToneLoader() {
    return [](const SoundBase& sound, PcmSound& out, std::string&) {
        const float hz = std::stof(sound.GetName().substr(4));
        out.channels = 1;
        out.sampleRate = 44100;
        out.samples.resize(44100 * 4);
        for (size_t i = 0; i < out.samples.size(); ++i)
            out.samples[i] = int16_t(8000.0 * std::sin(2.0 * std::numbers::pi * hz * double(i) / 44100.0));
        return true;
    };
}

struct Mix {
    std::vector<float> left;  // the left channel, as written
    int rate = 0;
    // The amplitude of one frequency over [from, to) seconds (Goertzel).
    double Level(double hz, double from, double to) const {
        const size_t a = size_t(from * rate), b = std::min(left.size(), size_t(to * rate));
        const double w = 2.0 * std::numbers::pi * hz / rate, c = 2.0 * std::cos(w);
        double s1 = 0, s2 = 0;
        for (size_t i = a; i < b; ++i) {
            const double s = left[i] + c * s1 - s2;
            s2 = s1;
            s1 = s;
        }
        const double power = s1 * s1 + s2 * s2 - c * s1 * s2;
        return b > a ? 2.0 * std::sqrt(std::max(power, 0.0)) / double(b - a) : 0.0;
    }
    double Seconds() const { return rate ? double(left.size()) / rate : 0.0; }
};

Mix ReadMix() {
    Mix mix;
    SF_INFO info{};
    SNDFILE* f = sf_open(WaveFile().c_str(), SFM_READ, &info);
    if (!f) return mix;
    std::vector<float> frames(size_t(info.frames) * size_t(info.channels));
    sf_readf_float(f, frames.data(), info.frames);
    sf_close(f);
    mix.rate = info.samplerate;
    for (size_t i = 0; i < frames.size(); i += size_t(info.channels)) mix.left.push_back(frames[i]);
    return mix;
}

class OpenAlAudioDeviceTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        WaveFile();
        std::string error;
        output = OpenAlAudioDevice::Open(book, ToneLoader(), "", error);
        ASSERT_TRUE(output) << error;
        opened = std::chrono::steady_clock::now();
        output->SetListener({0, 0, 0}, {1, 0, 0}, {0, 0, 1});
    }
    SoundCue* Tone(int hz) {
        auto* cue = NewObject<SoundCue>(world, Name("Tone" + std::to_string(hz)));
        cue->Duration = 3.f;
        return cue;
    }
    SoundPlayRequest At(SoundBase* sound, float distance) {
        SoundPlayRequest r;
        r.sound = sound;
        r.world = world;
        r.spatial = true;
        r.location = {distance, 0, 0};  // straight ahead: both ears alike
        r.attenuate = true;
        r.attenuation.AttenuationShapeExtents = {100, 0, 0};
        r.attenuation.FalloffDistance = 1000;
        return r;
    }
    // Lets the mixer write `seconds` of output while the world's frames go by.
    void Run(double seconds, bool paused) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            output->Update(world, 1.f / 60.f, paused);
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
    }
    // Seconds of output written since the device opened: where in the file "now" is. Making a
    // sound's samples takes a while in a slow build, so measurements start after the last start.
    double Now() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - opened).count(); }
    Mix Finish() {
        output.reset();  // closing the device completes the file
        return ReadMix();
    }
    RecordingAudioDevice book;
    std::unique_ptr<OpenAlAudioDevice> output;
    std::chrono::steady_clock::time_point opened;
};

TEST_F(OpenAlAudioDeviceTest, LevelFallsOffLinearlyWithDistanceAsTheAttenuationSays) {
    // Full volume inside the 100-unit sphere, half way through the 1000-unit falloff at 600,
    // silence past 1100; a sound without attenuation is as loud far away as near.
    output->Play(At(Tone(500), 50));
    output->Play(At(Tone(700), 600));
    output->Play(At(Tone(900), 1500));
    SoundPlayRequest flat = At(Tone(1100), 3000);
    flat.attenuate = false;
    output->Play(flat);
    EXPECT_EQ(output->VoiceCount(), 4u);
    const double from = Now() + 0.1;
    Run(0.8, false);
    const Mix mix = Finish();
    const double to = mix.Seconds() - 0.1;
    ASSERT_GT(to - from, 0.4);
    const double near = mix.Level(500, from, to), half = mix.Level(700, from, to);
    const double beyond = mix.Level(900, from, to), flatLevel = mix.Level(1100, from, to);
    ASSERT_GT(near, 0.02) << "the near tone is heard";
    EXPECT_NEAR(half / near, 0.5, 0.06);
    EXPECT_LT(beyond / near, 0.02);
    EXPECT_NEAR(flatLevel / near, 1.0, 0.06);
}

TEST_F(OpenAlAudioDeviceTest, APausedWorldHoldsItsSoundsWhileInterfaceSoundsPlayOn) {
    output->Play(At(Tone(500), 0));
    SoundPlayRequest ui;
    ui.sound = Tone(1300);
    ui.world = world;
    ui.uiSound = true;
    output->Play(ui);
    const double started = Now() + 0.05;
    Run(0.5, false);
    const double paused = Now() - 0.05;
    // A second of pause: the mixer's thread may lag the clock on a loaded machine, and the last
    // 0.4 s measured must lie well inside the pause.
    Run(1.0, true);
    const Mix mix = Finish();
    const double end = mix.Seconds();
    ASSERT_GT(end - paused, 0.5);
    const double worldBefore = mix.Level(500, started, paused), worldAfter = mix.Level(500, end - 0.4, end - 0.05);
    const double uiBefore = mix.Level(1300, started, paused), uiAfter = mix.Level(1300, end - 0.4, end - 0.05);
    ASSERT_GT(worldBefore, 0.02);
    EXPECT_LT(worldAfter / worldBefore, 0.02) << "the world's sound is paused";
    EXPECT_NEAR(uiAfter / uiBefore, 1.0, 0.1) << "the interface sound goes on";
    EXPECT_EQ(book.ActiveCount(), 2u) << "a paused sound is held, not ended";
}

TEST_F(OpenAlAudioDeviceTest, SoundsEndWhenTheirDurationRunsOutAndWhenStopped) {
    SoundCue* shortCue = Tone(500);
    shortCue->Duration = 0.1f;
    output->Play(At(shortCue, 0));
    const int32_t stopped = output->Play(At(Tone(700), 0));
    output->Stop(stopped);
    EXPECT_EQ(output->VoiceCount(), 1u);
    for (int i = 0; i < 10; ++i) output->Update(world, 1.f / 60.f, false);
    EXPECT_EQ(output->VoiceCount(), 0u) << "the voice goes with the sound's end in the book";
    EXPECT_EQ(book.PlayedSounds().size(), 2u);
}

TEST(OpenAlEngine, AnEngineWithAnOutputPlaysTheLevelsSoundsFromTheirFilesAndStillRecordsThem) {
    WaveFile();
    std::vector<std::string> played;
    {
        Engine engine;
        engine.PreInit({"", "PlayerRoom"});
        std::string error;
        ASSERT_TRUE(engine.Init(error)) << error;
        ASSERT_TRUE(engine.OpenAudioOutput("", error)) << error;
        engine.AudioRecording().ClearLog();
        engine.InputKey(Name("W"), true);
        for (int i = 0; i < 90; ++i) {  // a footstep every 0.6 s, mixed as the frames go by
            engine.Tick(1.f / 60.f);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        engine.InputKey(Name("W"), false);
        played = engine.AudioRecording().PlayedSounds();
    }  // the engine closes its output, which completes the file
    ASSERT_FALSE(played.empty()) << "the recording goes on beneath the output";
    const Mix mix = ReadMix();
    double energy = 0;
    for (float v : mix.left) energy += double(v) * v;
    EXPECT_GT(mix.left.empty() ? 0.0 : std::sqrt(energy / double(mix.left.size())), 1e-3) << "the footsteps' stand-in noise is in the mix";
}

}  // namespace
}  // namespace veska::test
