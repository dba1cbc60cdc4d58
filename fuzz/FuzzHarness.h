#pragma once
// What every content fuzz target shares: a running engine on the real content folder, and the
// checks a rejected input must pass (one line naming the file, nothing but printable UTF-8, nothing of
// the load left behind). A broken promise stops the fuzzer with the message, as a crash does.
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/app/Engine.h"

namespace veska {
struct LevelFile;
}

namespace veska::fuzz {

// The engine, started once on the real content (log to /dev/null, events to nowhere).
Engine& RunningEngine();
// A fresh engine on a content folder of its own: the real manifest, configuration and levels,
// with `file` (relative to the folder) replaced by `text`. False with the start-up error.
bool StartEngineWith(const std::string& file, const std::string& text, std::string& error);

// Stops the fuzzer unless `error` is one line that begins with `file` and quotes nothing raw.
void CheckErrorLine(const std::string& error, const std::string& file);
// Parses the input as JSON; false when it is no document, after checking its error line.
bool ParseOrExplain(const uint8_t* data, size_t size, const std::string& file, nlohmann::json& doc);
// Loads a level that was read; false when it is rejected, after checking its error line and
// that a second try leaves no object behind (the first may build classes and their default
// objects, which stay).
bool LoadOrExplain(Engine& engine, const LevelFile& level, const std::string& file);
// Stops the fuzzer with `what` when `ok` is false.
void Require(bool ok, const std::string& what);
// Runs `frames` frames of the engine at 60 per second.
void RunFrames(Engine& engine, int frames);

}  // namespace veska::fuzz
