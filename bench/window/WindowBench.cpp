// The window's frame time at 1920x1080: one engine step and one GL frame (the in-world screens into
// their textures, the world, the viewport, the present), with a workstation room in view. Under
// Xvfb this measures Mesa's software GL. Run: xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/veska_window_bench
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <SDL.h>

#include <string>

#include "engine/app/Engine.h"
#include "engine/app/PlayInputFeeder.h"
#include "engine/app/PlayScript.h"
#include "engine/app/window/FrameRenderer.h"
#include "engine/core/Log.h"
#include "engine/ui/GameViewport.h"

namespace {

void WindowFrame(benchmark::State& state, const char* level, double warmUpSeconds) {
    constexpr int kWidth = 1920, kHeight = 1080;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError((std::string("no display: ") + SDL_GetError()).c_str());
        return;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_Window* window = SDL_CreateWindow("veska bench", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        state.SkipWithError("no GL 3.3 core context");
        SDL_Quit();
        return;
    }
    SDL_GL_SetSwapInterval(0);
    {
        veska::Engine engine;
        engine.PreInit({"", level});
        engine.Viewport().SetSize({kWidth, kHeight});
        std::string error;
        veska::FrameRenderer renderer;
        if (!engine.Init(error) || !renderer.Init(error)) {
            state.SkipWithError(error.c_str());
        } else {
            while (engine.TimeSeconds() < warmUpSeconds) engine.Tick(1.f / 60.f);
            for (auto _ : state) {
                engine.Tick(1.f / 60.f);
                renderer.Render(engine, kWidth, kHeight);
                renderer.Present(kWidth, kHeight);
                SDL_GL_SwapWindow(window);
                glFinish();  // the frame is drawn, not only queued
            }
            state.counters["shapes"] = static_cast<double>(renderer.Scene().shapes.size());
            state.counters["screens"] = static_cast<double>(renderer.Scene().screens.size());
        }
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
}

void BM_WindowFrame_WorkstationA(benchmark::State& state) { WindowFrame(state, "WorkstationA", 0.2); }
void BM_WindowFrame_UpgradeRoom(benchmark::State& state) { WindowFrame(state, "UpgradeRoom", 0.5); }
BENCHMARK(BM_WindowFrame_WorkstationA)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_WindowFrame_UpgradeRoom)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

}  // namespace
