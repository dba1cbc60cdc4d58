// A play script from any bytes: parsed, and when accepted fed into the running game for the
// frames its inputs need (at most two seconds of game time).
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzHarness.h"
#include "engine/app/PlayInputFeeder.h"
#include "engine/app/PlayScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace veska;
    Engine& engine = fuzz::RunningEngine();
    std::vector<PlayInput> inputs;
    std::string error;
    if (!ParsePlayScript(std::string(reinterpret_cast<const char*>(data), size), "fuzz.play", inputs, error)) {
        fuzz::CheckErrorLine(error, "fuzz.play:");
        return 0;
    }
    // Times count from now, so that every input of the first two seconds arrives.
    for (PlayInput& in : inputs) in.time += engine.TimeSeconds();
    PlayInputFeeder feeder(std::move(inputs));
    for (int frame = 0; frame < 120 && !feeder.Done(); ++frame) {
        feeder.BeforeFrame(engine);
        engine.Tick(1.f / 60.f);
    }
    feeder.BeforeFrame(engine);  // the last taps' releases
    engine.Tick(1.f / 60.f);
    return 0;
}
