/*
 * Checks the WAV files of the sounds from both ends: the manifest's sound entries are followed
 * through SoundFilePath to LoadSoundFile, and the decoded length is compared with the length the
 * entry declares. Further tests feed the path function and the loader bad input, which must give
 * an empty path or a one-line error. The first two tests read the built sound folder, so the
 * sounds have to be built before they run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/content/ContentError.h"
#include "engine/content/SoundFiles.h"
#include "TestFolder.h"

namespace veska::test {
namespace {

namespace fs = std::filesystem;

TEST(SoundFiles, EverySoundOfTheManifestHasAFileAsLongAsItsDuration) {
    std::ifstream in(ContentDir() + "/assets.json");
    const nlohmann::json manifest = nlohmann::json::parse(in);
    int sounds = 0;
    for (const nlohmann::json& entry : manifest["assets"]) {
        const std::string cls = entry.value("class", "");
        if (cls != "/Script/Engine.SoundCue" && cls != "/Script/Engine.SoundWave") continue;
        ++sounds;
        const std::string path = entry["path"];
        const double duration = entry.value("duration", 0.0);
        const std::string file = SoundFilePath(BuildSoundDir(), path);
        PcmSound pcm;
        std::string error;
        // Loaded before the skip below, so a looping sound must have a readable file too; only its
        // length goes unchecked.
        ASSERT_TRUE(LoadSoundFile(file, pcm, error)) << path << ": " << error;
        if (duration >= 10000.0) continue;  // plays until stopped: its file is a loop
        EXPECT_NEAR(pcm.Seconds(), duration, 0.05) << path;
    }
    // Without this, a manifest in which no entry matched would pass with nothing tested.
    EXPECT_GT(sounds, 0);
}

TEST(SoundFiles, ALevelsSpokenLineIsAFileOfItsDuration) {
    // The overseer's room greets the player with a spoken line of three seconds.
    PcmSound pcm;
    std::string error;
    ASSERT_TRUE(LoadSoundFile(BuildSoundDir() + "/levels/OverseerRoom/VESKA_Welcome.wav", pcm, error)) << error;
    EXPECT_NEAR(pcm.Seconds(), 3.0, 0.05);
    double energy = 0;
    for (int16_t v : pcm.samples) energy += double(v) * v;
    // The root mean square of the samples: 300 is about one percent of the 16-bit full scale of
    // 32767, while silence gives 0.
    EXPECT_GT(std::sqrt(energy / double(pcm.samples.size())), 300.0) << "speech, not silence";
}

TEST(SoundFiles, AFileIsItsPackagePathBelowTheFolderAndNothingElse) {
    EXPECT_EQ(SoundFilePath("/s", "/Game/Audio/Click.Click"), "/s/Game/Audio/Click.wav");
    for (const char* bad : {"Game/Audio/Click.Click", "/Game/../../etc/passwd.x", "/Game//Click.Click", "/", ""})
        EXPECT_EQ(SoundFilePath("/s", bad), "") << bad;
}

TEST(SoundFiles, AFileThatIsNoSoundIsOneLineNamingIt) {
    const fs::path dir = veska::test::TestFolder("sounds");
    fs::create_directories(dir / "content");
    std::ofstream(dir / "content" / "Broken.wav") << "RIFF but not really";
    PcmSound pcm;
    std::string error;
    EXPECT_FALSE(LoadSoundFile((dir / "content" / "Broken.wav").string(), pcm, error));
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(error.rfind("content/Broken.wav: not a sound file", 0), 0u) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
    EXPECT_FALSE(LoadSoundFile(dir.string(), pcm, error)) << "a folder is no sound";
    fs::remove_all(dir);
}

}  // namespace
}  // namespace veska::test
