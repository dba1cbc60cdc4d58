// A level file from any bytes: read, loaded into a world beside the running one, and when it is
// accepted played for a few frames. A rejected one leaves no object behind.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzHarness.h"
#include "engine/content/LevelFile.h"
#include "engine/object/Object.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace veska;
    Engine& engine = fuzz::RunningEngine();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string file = "content/levels/Fuzz.json";
    LevelFile level;
    level.levelName = "Fuzz";
    std::string error;
    if (!ReadLevelText(text, file, level, error)) {
        fuzz::CheckErrorLine(error, file);
        return 0;
    }
    if (!fuzz::LoadOrExplain(engine, level, file)) return 0;
    fuzz::RunFrames(engine, 5);
    return 0;
}
