// Whole-engine figures: start-up to the first main-menu frame, and one headless frame of the rooms
// with live screens (world tick, widget ticks, bindings, layout, draw lists: every frame paints).
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <string>

#include "engine/app/Engine.h"
#include "engine/core/EventLog.h"
#include "engine/ui/GameViewport.h"
#include "engine/world/World.h"

namespace {

constexpr float kStep = 1.f / 60.f;  // the headless runner's fixed step

// The peak resident memory of this process so far, in MB.
double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

bool g_menuShown = false;
void WatchForMenu(const veska::events::Event& e) {
    if (e.category == "widget" && e.text == "shown MainMenu_C") g_menuShown = true;
}

// The configured start (the start screen's notice, four game seconds, then the main menu), from a
// new engine to the frame that shows the main menu; registration is done once per process, before
// the first iteration.
void BM_StartToFirstMainMenuFrame(benchmark::State& state) {
    veska::events::SetSink(&WatchForMenu);
    for (auto _ : state) {
        g_menuShown = false;
        veska::Engine engine;
        engine.PreInit({});
        std::string error;
        if (!engine.Init(error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        int frames = 0;
        while (!g_menuShown && frames++ < 100000) engine.Tick(kStep);
        if (!g_menuShown) state.SkipWithError("the main menu was never shown");
        state.counters["frames"] = frames;
    }
    veska::events::SetSink(nullptr);
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_StartToFirstMainMenuFrame)->Unit(benchmark::kMillisecond);

// Starts the level and plays a second of it; false (the benchmark skipped) when it does not load.
bool StartRoom(veska::Engine& engine, const char* level, benchmark::State& state) {
    veska::events::SetSink(nullptr);
    engine.PreInit({"", level});
    std::string error;
    if (!engine.Init(error)) {
        state.SkipWithError(error.c_str());
        return false;
    }
    for (int i = 0; i < 60; ++i) engine.Tick(kStep);
    return true;
}

// One frame of a room, after a second of play; real_time_x is how much faster than real time.
void BM_RoomFrame(benchmark::State& state, const char* level) {
    veska::Engine engine;
    if (!StartRoom(engine, level, state)) return;
    for (auto _ : state) engine.Tick(kStep);
    state.counters["real_time_x"] = benchmark::Counter(double(state.iterations()) * kStep, benchmark::Counter::kIsRate);
    state.counters["peak_MB"] = PeakMegabytes();
}
// The paint alone of a room's frame (bindings read, layout, draw lists of the viewport and every
// shown screen), after a second of play: the part of a frame the widget layer owns.
void BM_RoomPaint(benchmark::State& state, const char* level) {
    veska::Engine engine;
    if (!StartRoom(engine, level, state)) return;
    veska::FramePaint paint;
    for (auto _ : state) paint.Paint(*engine.GetGameViewport(), engine.GetWorld());
    state.counters["screens"] = double(paint.ScreenCount());
}
// A room's frame split by stage, in the engine loop's order (the level script's tick and the
// listener's placement, a small part, are left out): the world tick (input, actors, overlaps,
// timers, timelines, latent actions, sequences, audio), the widgets' latent actions, the widget
// components' ticks, the viewport's widget ticks, and the paint (bindings, layout, draw lists).
// Each counter is microseconds a frame.
void BM_RoomFrameStages(benchmark::State& state, const char* level) {
    veska::Engine engine;
    if (!StartRoom(engine, level, state)) return;
    veska::World* world = engine.GetWorld();
    veska::GameViewport* viewport = engine.GetGameViewport();
    veska::FramePaint paint;
    using Clock = std::chrono::steady_clock;
    double seconds[5] = {};
    for (auto _ : state) {
        Clock::time_point t0 = Clock::now();
        const auto lap = [&](int stage) {
            const Clock::time_point t1 = Clock::now();
            seconds[stage] += std::chrono::duration<double>(t1 - t0).count();
            t0 = t1;
        };
        world->Tick(kStep);
        lap(0);
        world->TickWidgetLatentActions(kStep);
        lap(1);
        world->TickWidgetComponents(kStep);
        lap(2);
        viewport->Tick(kStep);
        lap(3);
        paint.Paint(*viewport, world);
        lap(4);
    }
    const char* names[5] = {"world_us", "widget_latent_us", "widget_components_us", "viewport_us", "paint_us"};
    for (int i = 0; i < 5; ++i) state.counters[names[i]] = seconds[i] * 1e6 / double(state.iterations());
}
BENCHMARK_CAPTURE(BM_RoomFrameStages, UpgradeRoom, "UpgradeRoom")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RoomFrameStages, Apartment, "Apartment_PERSISTENT")->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(BM_RoomPaint, UpgradeRoom, "UpgradeRoom")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RoomPaint, Apartment, "Apartment_PERSISTENT")->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(BM_RoomFrame, UpgradeRoom, "UpgradeRoom")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RoomFrame, Screens, "Screens")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RoomFrame, WorkstationA, "WorkstationA")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RoomFrame, HudRoom, "HudRoom")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RoomFrame, Start, "Start")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RoomFrame, Apartment, "Apartment_PERSISTENT")->Unit(benchmark::kMicrosecond);

}  // namespace
