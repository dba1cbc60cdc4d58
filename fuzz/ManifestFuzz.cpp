// An asset manifest from any bytes: an engine starts on it (and on the real configuration and
// levels) and plays a few frames, or fails its start-up with one line naming the manifest.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    if (!veska::fuzz::StartEngineWith("assets.json", std::string(reinterpret_cast<const char*>(data), size), error))
        veska::fuzz::CheckErrorLine(error, "content/");
    return 0;
}
