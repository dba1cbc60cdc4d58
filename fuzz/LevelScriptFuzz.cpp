// A level script from any bytes, in the demo room with its actors: read and checked with the
// level, and when accepted run for a few frames with the room's input actions pressed.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "FuzzHarness.h"
#include "engine/content/LevelFile.h"
#include "engine/object/Object.h"

namespace {
const nlohmann::json& Room() {
    static const nlohmann::json room = [] {
        std::ifstream in(std::string(VESKA_DEFAULT_CONTENT_DIR) + "/levels/DemoRoom.json");
        return nlohmann::json::parse(in);
    }();
    return room;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace veska;
    Engine& engine = fuzz::RunningEngine();
    const std::string file = "content/levels/FuzzRoom.json";
    nlohmann::json script;
    if (!fuzz::ParseOrExplain(data, size, file, script)) return 0;
    std::string error;
    nlohmann::json doc = Room();
    doc["script"] = std::move(script);
    LevelFile level;
    level.levelName = "FuzzRoom";
    if (!ReadLevelJson(doc, file, level, error)) {
        fuzz::CheckErrorLine(error, file);
        return 0;
    }
    if (!fuzz::LoadOrExplain(engine, level, file)) return 0;
    for (const auto& [action, steps] : level.script.input) {
        (void)steps;
        engine.InputAction(Name(action), true);
        fuzz::RunFrames(engine, 1);
        engine.InputAction(Name(action), false);
    }
    fuzz::RunFrames(engine, 5);
    return 0;
}
