// Makes the stand-in sound files from the asset manifest and the levels' own sounds: one mono
// 16-bit WAV per sound, as long as its duration says (looping sounds: a two-second loop). A sound
// with "speech" is that text spoken by espeak-ng, fitted into its duration; the others are short
// synthesised effects chosen by name (clicks, hovers, buzzes, sweeps, noise for steps and doors).
// The tools run with argument lists, never through a shell, so no text of content is a command.
// Files of the manifest follow their package path; a level's lie in levels/<Level>/<name>.wav.
//
//   veska_make_sounds <assets.json> <levels folder> <output folder>
#include <sndfile.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// Reads the sounds of the manifest and then of each level file, and hands them one at a time to
// Make, which settles the length, picks speech or effect and counts the outcome. Speak and
// Synthesise build argument lists that Run starts as child processes and waits for, so one scratch
// folder serves all the sounds in turn. A failed command comes back as false, becomes a message
// and a count in Make, and sets the exit status at the end while the remaining sounds are still
// made.
extern char** environ;

namespace {

namespace fs = std::filesystem;
constexpr double kLoopSeconds = 2.0;
constexpr double kLoopingFrom = 10000.0;  // the engine's "plays until stopped"

// True only when the program started, ended by itself and returned 0; a program that is not found,
// a signal or another exit status gives false. The program is looked up on PATH and inherits this
// process's environment.
bool Run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    // The pointers borrow the strings' own buffers, so args must stay unchanged until the spawn.
    // The cast is there because posix_spawnp takes non-const char pointers.
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    // The argument array must end in a null pointer; without it the spawn would read past the end.
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    // Waiting here also guarantees the output file is finished before the caller reads it, as
    // Speak does with the spoken WAV.
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Length from the header's frame count over its rate: 33075 frames at 22050 Hz give 1.5. An
// unreadable file gives -1, which Speak rejects together with an empty one.
double SecondsOf(const fs::path& file) {
    SF_INFO info{};
    SNDFILE* f = sf_open(file.c_str(), SFM_READ, &info);
    if (!f) return -1.0;
    sf_close(f);
    return info.samplerate > 0 ? double(info.frames) / info.samplerate : -1.0;
}

std::string Lower(std::string s) {
    // Taking unsigned char matters: std::tolower is undefined for the negative values a plain char
    // may hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// Matches substrings, not whole words, and is case-sensitive, so names must go through Lower
// first.
bool Has(const std::string& name, std::initializer_list<const char*> words) {
    return std::any_of(words.begin(), words.end(), [&](const char* w) { return name.find(w) != std::string::npos; });
}

// Fixed notation with four decimals, so 0.01 becomes "0.0100" and a small value never turns into
// an exponent.
std::string Num(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.4f", v);
    return b;
}

// The synthesis and shaping of an effect, as sox effect arguments after "synth <seconds>".
std::vector<std::string> EffectFor(const std::string& name, double seconds) {
    // In the fades below, d is the position where the sound must have died away and the number
    // after it is the length of the fade-out. For a 0.5 second sound, d is "0.5000" and tail
    // "0.3000", so the fade-out starts at 0.2.
    const std::string d = Num(seconds), tail = Num(seconds * 0.6);
    // The first match wins, so the order of these tests is part of the result: "button_hover" gets
    // the hover tone although it also contains "button", and "door_button" gets the door noise.
    if (Has(name, {"footstep", "step"})) return {"brownnoise", "lowpass", "500", "fade", "q", "0.005", d, Num(seconds * 0.9), "vol", "0.8"};
    if (Has(name, {"door", "movement", "creak", "tube"})) return {"brownnoise", "lowpass", "350", "fade", "q", "0.05", d, tail, "vol", "0.7"};
    if (Has(name, {"hover"})) return {"sine", "1300", "fade", "q", "0.003", d, Num(seconds * 0.8), "vol", "0.25"};
    if (Has(name, {"notenough", "warning", "negative", "illegal", "error", "denied"}))
        return {"square", "160", "lowpass", "1200", "fade", "q", "0.01", d, "0.05", "vol", "0.3"};
    if (Has(name, {"powerup", "poweron", "_on", "activate", "unlock", "start"}))
        return {"sine", "250-900", "fade", "q", "0.02", d, tail, "vol", "0.5"};
    if (Has(name, {"powerdown", "poweroff", "_off", "deactivat", "shutdown"}))
        return {"sine", "900-200", "fade", "q", "0.02", d, tail, "vol", "0.5"};
    if (Has(name, {"birthday", "positive", "complete", "upgrade", "collect", "success"}))
        return {"pluck", "660", "fade", "q", "0.005", d, tail, "vol", "0.6"};
    if (Has(name, {"press", "select", "click", "button"})) return {"pluck", "900", "fade", "q", "0.002", d, tail, "vol", "0.6"};
    if (Has(name, {"alarm", "clock", "beep"})) return {"square", "880", "lowpass", "2000", "fade", "q", "0.01", d, "0.05", "vol", "0.25"};
    // Names without a known word still get a plain tone, so there is always an effect to run.
    return {"sine", "523", "fade", "q", "0.01", d, tail, "vol", "0.4"};
}

// Spoken text fitted into `seconds`: sped up when longer, padded with silence when shorter.
bool Speak(const std::string& text, double seconds, const fs::path& out, const fs::path& scratch) {
    const fs::path textFile = scratch / "speech.txt", spoken = scratch / "speech.wav";
    // The stream is a temporary, destroyed at the end of this statement, which flushes and closes
    // the file before espeak-ng opens it.
    std::ofstream(textFile) << text;
    if (!Run({"espeak-ng", "-v", "en", "-s", "165", "-w", spoken.string(), "-f", textFile.string()})) return false;
    const double length = SecondsOf(spoken);
    if (length <= 0.0) return false;
    std::vector<std::string> args{"sox", spoken.string(), "-r", "44100", "-c", "1", "-b", "16", out.string()};
    // The extra 2% makes the speech end slightly early, so trimming does not clip the last word: 3
    // seconds into 2 gives a tempo of 1.53 and about 1.96 seconds. The factor stops at 20, and
    // beyond that the trim cuts off the rest.
    if (length > seconds) args.insert(args.end(), {"tempo", "-s", Num(std::min(length / seconds * 1.02, 20.0))});
    // Padding by the full length first means there is always enough to trim: 1.2 seconds of speech
    // for a 2 second sound grows to 3.2 and is cut to 2.
    args.insert(args.end(), {"pad", "0", Num(seconds), "trim", "0", Num(seconds)});
    return Run(args);
}

bool Synthesise(const std::string& name, double seconds, const fs::path& out) {
    // With -n sox reads no input file; the synth effect, completed by the arguments of EffectFor,
    // generates the signal.
    std::vector<std::string> args{"sox", "-n", "-r", "44100", "-c", "1", "-b", "16", out.string(), "synth", Num(seconds)};
    for (std::string& a : EffectFor(Lower(name), seconds)) args.push_back(std::move(a));
    // Effects may shorten or lengthen by a sample; the file is cut or padded to the exact length.
    args.insert(args.end(), {"pad", "0", Num(seconds), "trim", "0", Num(seconds)});
    return Run(args);
}

struct Counts {
    int made = 0, failed = 0;
};

// A null speech pointer means an effect is wanted. A speech value that is present but not a string
// counts as a failure instead of falling back to an effect.
void Make(const std::string& where, const std::string& name, double seconds, const nlohmann::json* speech, const fs::path& out,
          const fs::path& scratch, Counts& counts) {
    // Looping lengths are replaced before anything is generated; exactly 10000 already counts as
    // looping.
    if (seconds >= kLoopingFrom) seconds = kLoopSeconds;
    // Callers pass 0 for a missing duration, so this floor keeps sox from being asked for an empty
    // or negative length.
    seconds = std::max(seconds, 0.01);
    fs::create_directories(out.parent_path());
    const bool ok = speech ? speech->is_string() && Speak(speech->get<std::string>(), seconds, out, scratch) : Synthesise(name, seconds, out);
    if (ok) ++counts.made;
    else {
        ++counts.failed;
        std::cerr << where << ": cannot make its sound (are sox and espeak-ng installed?)\n";
    }
}

// A missing file takes the same path as malformed text: parsing the empty stream throws, and the
// catch reports it.
bool ReadJson(const fs::path& file, nlohmann::json& out) {
    try {
        std::ifstream in(file);
        out = nlohmann::json::parse(in);
        return true;
    } catch (const std::exception& e) {
        std::cerr << file.string() << ": " << e.what() << "\n";
        return false;
    }
}

// Dots and slashes are refused, so a name from a level stays a single path component when main
// builds the output path from it.
bool IsFileName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: veska_make_sounds <assets.json> <levels folder> <output folder>\n";
        return 2;
    }
    nlohmann::json manifest;
    if (!ReadJson(argv[1], manifest)) return 1;
    const fs::path folder = argv[3];
    const fs::path scratch = folder / ".scratch";
    // Creates the output folder too, as the parent of the scratch folder.
    fs::create_directories(scratch);
    Counts counts;
    for (const nlohmann::json& entry : manifest.value("assets", nlohmann::json::array())) {
        if (!entry.is_object() || !entry.contains("path") || !entry["path"].is_string()) continue;
        const std::string cls = entry.value("class", std::string());
        if (cls != "/Script/Engine.SoundCue" && cls != "/Script/Engine.SoundWave") continue;
        const std::string path = entry["path"];
        // "/Game/Audio/Click.Click" becomes "/Game/Audio/Click": the last part, "Click", chooses
        // the effect, and the file is Game/Audio/Click.wav in the output folder. The leading slash
        // is dropped below because joining an absolute path would replace the output folder.
        const std::string package = path.substr(0, path.find('.'));
        if (package.size() < 2 || package[0] != '/' || package.find("..") != std::string::npos) continue;
        const double seconds = entry.contains("duration") && entry["duration"].is_number() ? entry["duration"].get<double>() : 0.0;
        Make(std::string(argv[1]) + ": asset \"" + path + "\"", package.substr(package.rfind('/') + 1), seconds,
             entry.contains("speech") ? &entry["speech"] : nullptr, folder / (package.substr(1) + ".wav"), scratch, counts);
    }
    std::error_code ec;
    // With the error code, a levels folder that cannot be opened gives an empty loop instead of an
    // exception, and only the manifest's sounds are made.
    for (const fs::directory_entry& file : fs::directory_iterator(argv[2], ec)) {
        if (file.path().extension() != ".json" || !file.is_regular_file()) continue;
        nlohmann::json level;
        if (!ReadJson(file.path(), level) || !level.is_object() || !level.contains("sounds") || !level["sounds"].is_object()) continue;
        const std::string levelName = file.path().stem().string();
        for (const auto& [name, value] : level["sounds"].items()) {
            if (!IsFileName(name) || !IsFileName(levelName)) continue;  // the engine refuses such a level
            const nlohmann::json* speech = value.is_object() && value.contains("speech") ? &value["speech"] : nullptr;
            // A level's sound is either a bare number, its duration, or an object with "duration"
            // and optionally "speech". The conditional yields a temporary, which this reference
            // keeps alive for the loop body.
            const nlohmann::json& length = value.is_object() ? value.value("duration", nlohmann::json()) : value;
            Make(file.path().string() + ": sound \"" + name + "\"", name, length.is_number() ? length.get<double>() : 0.0, speech,
                 folder / "levels" / levelName / (name + ".wav"), scratch, counts);
        }
    }
    // Only after the last Make, since Speak writes its text and raw speech here each time.
    fs::remove_all(scratch);
    std::ofstream(folder / ".made") << counts.made << " sounds\n";
    std::cout << "veska_make_sounds: " << counts.made << " sounds in " << folder.string() << "\n";
    return counts.failed == 0 ? 0 : 1;
}
