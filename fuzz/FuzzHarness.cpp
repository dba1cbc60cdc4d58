/*
 * Gives the fuzz targets an engine to feed and decides when an input has broken the rules.
 * RunningEngine keeps a single engine between inputs, while StartEngineWith builds a new one for
 * each call on a private content folder. The checks all end in Require, which aborts the process.
 */
#include "FuzzHarness.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/content/ContentError.h"
#include "engine/content/JsonValue.h"
#include "engine/content/LevelFile.h"
#include "engine/core/Log.h"
#include "engine/object/Class.h"

namespace veska::fuzz {
namespace fs = std::filesystem;

namespace {
void Quiet() {
    // Opened on the first call only, so an input that calls this again leaks no further handle.
    static std::FILE* devNull = std::fopen("/dev/null", "w");
    log::SetOutput(devNull);
    log::SetVerbose(false);
}
}  // namespace

Engine& RunningEngine() {
    static Engine* engine = [] {
        Quiet();
        ProcessDeferredRegistrations();
        auto* e = new Engine;  // lives as long as the fuzzer
        e->PreInit({VESKA_DEFAULT_CONTENT_DIR, ""});
        std::string error;
        Require(e->Init(error), "the real content does not start: " + error);
        return e;
    }();
    return *engine;
}

// The folder is named after the process id, which keeps parallel fuzzers apart. Its levels entry
// is a link to the real folder, so `file` must not name anything below it.
bool StartEngineWith(const std::string& file, const std::string& text, std::string& error) {
    Quiet();
    ProcessDeferredRegistrations();
    static const fs::path dir = [] {
        const fs::path d = fs::temp_directory_path() / ("veska-fuzz-" + std::to_string(::getpid())) / "content";
        fs::create_directories(d);
        const fs::path real(VESKA_DEFAULT_CONTENT_DIR);
        fs::create_directory_symlink(real / "levels", d / "levels");
        return d;
    }();
    const fs::path real(VESKA_DEFAULT_CONTENT_DIR);
    // Both files are copied again on each call, which undoes the replacement made by the previous
    // input.
    for (const char* name : {"assets.json", "config.json"}) fs::copy_file(real / name, dir / name, fs::copy_options::overwrite_existing);
    // The temporary stream closes at the end of this statement, so the text is on disk before Init
    // reads it.
    std::ofstream(dir / file, std::ios::binary | std::ios::trunc) << text;
    Engine engine;
    engine.PreInit({dir.string(), ""});
    if (!engine.Init(error)) return false;
    RunFrames(engine, 3);
    return true;
}

void Require(bool ok, const std::string& what) {
    if (ok) return;
    std::fprintf(stderr, "broken promise: %s\n", what.c_str());
    std::abort();
}

void CheckErrorLine(const std::string& error, const std::string& file) {
    Require(!error.empty(), "a rejected input gave no error");
    // rfind with position 0 matches only at the start, so a file name later in the message does
    // not pass.
    Require(error.rfind(file, 0) == 0, "the error does not begin with the file: " + Escape(error));
    Require(IsPrintableUtf8(error), "a raw control byte or broken UTF-8 sequence in: " + Escape(error));
}

bool ParseOrExplain(const uint8_t* data, size_t size, const std::string& file, nlohmann::json& doc) {
    std::string error;
    if (ParseJsonText(std::string(reinterpret_cast<const char*>(data), size), file, doc, error)) return true;
    CheckErrorLine(error, file);
    return false;
}

bool LoadOrExplain(Engine& engine, const LevelFile& level, const std::string& file) {
    std::string error;
    if (engine.LoadLevelNow(level, error)) return true;
    CheckErrorLine(error, file);
    // Counted between the two tries, so that only what the second one leaves behind is measured.
    const int before = LiveObjectCount();
    Require(!engine.LoadLevelNow(level, error), "a rejected level loads the second time");
    Require(LiveObjectCount() == before, "a rejected level left objects behind: " + error);
    return false;
}

void RunFrames(Engine& engine, int frames) {
    // The step is fixed rather than measured, so 3 frames are 0.05 seconds of game time on any
    // machine.
    for (int i = 0; i < frames; ++i) engine.Tick(1.f / 60.f);
}

}  // namespace veska::fuzz
