// A headless picture of the world: what a screenshot or milestone costs on top of the run (the
// scene list, the in-world screens in view rasterised, the world drawn on the CPU at 1920x1080),
// after a second of play in each room; and the two flat layers under it: one in-world screen's draw
// list at its draw size, and the viewport's (HUD and menus) at 1920x1080. The PNG's encoding is not
// in it.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/app/Engine.h"
#include "engine/app/Screenshots.h"
#include "engine/app/FramePaint.h"
#include "engine/core/EventLog.h"
#include "engine/render/CpuCanvas.h"
#include "engine/ui/GameViewport.h"
#include "engine/ui/WidgetComponent.h"

namespace {

// Starts the level at 1920x1080 and plays a second of it; false (the benchmark skipped) when it does
// not load.
bool StartRoom(veska::Engine& engine, const char* level, benchmark::State& state) {
    veska::events::SetSink(nullptr);
    engine.PreInit({"", level});
    engine.Viewport().SetSize({1920, 1080});
    std::string error;
    if (!engine.Init(error)) {
        state.SkipWithError(error.c_str());
        return false;
    }
    for (int i = 0; i < 60; ++i) engine.Tick(1.f / 60.f);
    return true;
}

void BM_WorldPicture(benchmark::State& state, const char* level) {
    veska::Engine engine;
    if (!StartRoom(engine, level, state)) return;
    for (auto _ : state) {
        veska::CpuCanvas canvas(1920, 1080);
        veska::RenderWorld(engine.GetWorld(), engine.LastPaint(), canvas);
        benchmark::DoNotOptimize(canvas.LinearAt(960, 540));
    }
}
BENCHMARK_CAPTURE(BM_WorldPicture, WorkstationA, "WorkstationA")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WorldPicture, UpgradeRoom, "UpgradeRoom")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WorldPicture, Apartment, "Apartment_PERSISTENT")->Unit(benchmark::kMillisecond);

// The first screen the frame painted, rasterised at its component's draw size.
void BM_ScreenPicture(benchmark::State& state, const char* level) {
    veska::Engine engine;
    if (!StartRoom(engine, level, state)) return;
    const veska::FramePaint& paint = engine.LastPaint();
    const auto* component = paint.ScreenCount() ? veska::Cast<veska::WidgetComponent>(paint.ScreenComponent(0).Get()) : nullptr;
    if (!component) {
        state.SkipWithError("the room painted no in-world screen");
        return;
    }
    for (auto _ : state) {
        veska::CpuCanvas canvas(component->DrawSize.X, component->DrawSize.Y);
        canvas.Draw(paint.Screen(0));
        benchmark::DoNotOptimize(canvas.LinearAt(0, 0));
    }
    state.counters["pixels"] = double(component->DrawSize.X) * component->DrawSize.Y;
}
BENCHMARK_CAPTURE(BM_ScreenPicture, WorkstationA, "WorkstationA")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScreenPicture, UpgradeRoom, "UpgradeRoom")->Unit(benchmark::kMillisecond);

// The viewport's own list (the HUD, or the menus over black) rasterised at 1920x1080.
void BM_ViewportPicture(benchmark::State& state, const char* level) {
    veska::Engine engine;
    if (!StartRoom(engine, level, state)) return;
    for (auto _ : state) {
        veska::CpuCanvas canvas(1920, 1080);
        canvas.Draw(engine.LastPaint().Viewport());
        benchmark::DoNotOptimize(canvas.LinearAt(960, 540));
    }
}
BENCHMARK_CAPTURE(BM_ViewportPicture, MainMenu, "MainMenu")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ViewportPicture, Apartment, "Apartment_PERSISTENT")->Unit(benchmark::kMillisecond);

}  // namespace
