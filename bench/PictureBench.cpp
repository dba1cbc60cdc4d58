// A headless picture of the world: what a screenshot or milestone costs on top of the run (the
// scene list, the in-world screens in view rasterised, the world drawn on the CPU at 1920x1080),
// after a second of play in each room. The PNG's encoding is not in it.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/app/Engine.h"
#include "engine/app/Screenshots.h"
#include "engine/core/EventLog.h"
#include "engine/render/CpuCanvas.h"
#include "engine/ui/GameViewport.h"

namespace {

void BM_WorldPicture(benchmark::State& state, const char* level) {
    veska::events::SetSink(nullptr);
    veska::Engine engine;
    engine.PreInit({"", level});
    engine.Viewport().SetSize({1920, 1080});
    std::string error;
    if (!engine.Init(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int i = 0; i < 60; ++i) engine.Tick(1.f / 60.f);
    for (auto _ : state) {
        veska::CpuCanvas canvas(1920, 1080);
        veska::RenderWorld(engine.GetWorld(), engine.LastPaint(), canvas);
        benchmark::DoNotOptimize(canvas.LinearAt(960, 540));
    }
}
BENCHMARK_CAPTURE(BM_WorldPicture, WorkstationA, "WorkstationA")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WorldPicture, UpgradeRoom, "UpgradeRoom")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WorldPicture, Apartment, "Apartment_PERSISTENT")->Unit(benchmark::kMillisecond);

}  // namespace
