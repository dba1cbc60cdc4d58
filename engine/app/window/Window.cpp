/*
 * Runs the engine in an SDL window, from parsing the options to the exit code. Each pass of the
 * main loop posts scripted pointer events, drains the SDL queue into WindowInput, turns elapsed
 * real time into fixed engine steps, and then draws, takes due screenshots and swaps. A pass in
 * which no step is due draws nothing. The window's drawable size and its pixels per window
 * coordinate are shared by input, viewport and renderer, so they are read again whenever the
 * window changes.
 */
#include "engine/app/window/Window.h"

#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/app/CommandLineValues.h"
#include "engine/app/Engine.h"
#include "engine/app/GameUserSettings.h"
#include "engine/app/PlayInputFeeder.h"
#include "engine/app/PlayScript.h"
#include "engine/app/RunOptions.h"
#include "engine/app/Screenshots.h"
#include "engine/app/window/FrameRenderer.h"
#include "engine/app/window/FrameStats.h"
#include "engine/app/window/WindowInput.h"
#include "engine/content/ContentError.h"
#include "engine/core/EventLog.h"
#include "engine/render/CpuCanvas.h"
#include "engine/ui/GameViewport.h"
#include "engine/ui/WidgetComponent.h"

namespace veska {

namespace {

constexpr float kStep = 1.f / 60.f;
// Bounds the catching up after a slow frame: at most 8/60 s, about 0.13 s of game time, is stepped
// before the next picture.
constexpr int kMostStepsPerFrame = 8;

// Returns the exit code for a bad command line, 2, which keeps it apart from the 1 of a run that
// fails.
int Usage(const std::string& problem) {
    std::fprintf(stderr, "veska --window: %s\nusage: veska --window [--level NAME|FILE] [--until SECONDS] [--until-level NAME] [--play FILE] [--log FILE]\n"
                 "                    [--window-size WxH] [--screenshot TIME:FILE] [--screenshot-widget ACTOR:TIME:FILE] [--lockstep] [--silent]\n"
                 "                    [--frame-stats SECONDS [--split-stages]]\n",
                 problem.c_str());
    return 2;
}

struct WindowOptions {
    bool lockstep = false;
    bool silent = false;
    double statsFrom = -1.0;  // game time from which frames are timed; below 0: none
    bool splitStages = false;
};

// Handed to ParseRunOptions for the options only the window has. The result is the number of
// arguments used up: 0 for an option not known here, 1 for a flag, 2 for a flag with its value. A
// bad value still counts as 2 and is reported through problem. --frame-stats as the last argument
// has no value to read and gives 0.
int WindowOption(int argc, char** argv, int index, void* context, std::string& problem) {
    auto& options = *static_cast<WindowOptions*>(context);
    const std::string arg = argv[index];
    if (arg == "--lockstep") options.lockstep = true;
    else if (arg == "--silent") options.silent = true;
    else if (arg == "--split-stages") options.splitStages = true;
    else if (arg == "--frame-stats" && index + 1 < argc) {
        if (!ParseSeconds(argv[index + 1], options.statsFrom))
            problem = "--frame-stats: expected the game time to start timing at, in seconds, got " + Quote(argv[index + 1]);
        return 2;
    } else return 0;
    return 1;
}

Uint32 WindowModeFlags(EWindowMode mode) {
    switch (mode) {
        case EWindowMode::Fullscreen: return SDL_WINDOW_FULLSCREEN;
        // This mode keeps the desktop's resolution, while SDL_WINDOW_FULLSCREEN may switch the
        // display to another one.
        case EWindowMode::WindowedFullscreen: return SDL_WINDOW_FULLSCREEN_DESKTOP;
        case EWindowMode::Windowed: return 0;
    }
    return 0;
}

// Owns the window and its GL context. They are released in the reverse order of their creation,
// and the null checks let a half-finished OpenWindow be cleaned up the same way.
struct Sdl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    ~Sdl() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

// On failure, error is set and whatever was already created stays in sdl for its destructor to
// release.
bool OpenWindow(Sdl& sdl, IntPoint size, bool vsync, std::string& error) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
        error = std::string("no display for the window: ") + SDL_GetError();
        return false;
    }
    // The attributes have to be set before the window is created, since SDL chooses the window's
    // pixel format and the context's version from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    sdl.window = SDL_CreateWindow("VESKA", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.X, size.Y,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!sdl.window) {
        error = std::string("the window cannot be opened: ") + SDL_GetError();
        return false;
    }
    sdl.context = SDL_GL_CreateContext(sdl.window);
    if (!sdl.context) {
        error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return false;
    }
    // The swap interval belongs to the current context, so this has to follow
    // SDL_GL_CreateContext, which makes the new context current.
    SDL_GL_SetSwapInterval(vsync ? 1 : 0);
    return true;
}

// Drawable pixels per window coordinate, and the drawable size.
float PixelsPerPoint(SDL_Window* window, IntPoint& drawable) {
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GL_GetDrawableSize(window, &pw, &ph);
    drawable = {pw, ph};
    // A window 1280 wide with 2560 drawable pixels gives 2. The width's ratio serves both axes,
    // and a width of 0 gives 1 instead of a division by zero.
    return w > 0 ? static_cast<float>(pw) / static_cast<float>(w) : 1.f;
}

// Pointer inputs of a play script, posted as SDL events at their times.
class PointerSynthesiser {
public:
    // Moves the mouse and click inputs out of the caller's list, keeping their order, so that what
    // remains there is for the PlayInputFeeder alone.
    explicit PointerSynthesiser(std::vector<PlayInput>& inputs) {
        for (auto it = inputs.begin(); it != inputs.end();)
            if (it->kind == PlayInput::Kind::Mouse || it->kind == PlayInput::Kind::Click) {
                pointer_.push_back(*it);
                it = inputs.erase(it);
            } else {
                ++it;
            }
    }
    // Posts the inputs that have come due and remembers where it stopped, so each is posted once.
    // It stops at the first one not yet due, so an input listed behind a later one waits for it.
    // The small tolerance absorbs rounding in the summed step times.
    void Post(double time, SDL_Window* window, float pixelsPerPoint) {
        for (; next_ < pointer_.size() && pointer_[next_].time <= time + 1e-9; ++next_) {
            const PlayInput& in = pointer_[next_];
            // Scripts give drawable pixels but SDL events carry window coordinates. At 2 pixels
            // per point, 300 becomes 150 here, and WindowInput multiplies it back to 300.
            const int x = static_cast<int>(in.x / pixelsPerPoint), y = static_cast<int>(in.y / pixelsPerPoint);
            SDL_WarpMouseInWindow(window, x, y);
            // The event's relative motion stays 0, so while the game has the mouse this event adds
            // nothing to the look.
            SDL_Event motion{};
            motion.type = SDL_MOUSEMOTION;
            motion.motion.windowID = SDL_GetWindowID(window);
            motion.motion.x = x;
            motion.motion.y = y;
            SDL_PushEvent(&motion);
            if (in.kind != PlayInput::Kind::Click) continue;
            // Press and release are queued together, so the event loop handles both before the
            // next engine step.
            for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
                SDL_Event button{};
                button.type = type;
                button.button.windowID = motion.motion.windowID;
                button.button.button = SDL_BUTTON_LEFT;
                button.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
                button.button.clicks = 1;
                button.button.x = x;
                button.button.y = y;
                SDL_PushEvent(&button);
            }
        }
    }

private:
    std::vector<PlayInput> pointer_;
    size_t next_ = 0;
};

void PrintFrameStats(const FrameStats& stats, IntPoint drawable, bool lockstep) {
    if (!stats.Running()) return;
    const std::string title = "veska --window: frame times at " + std::to_string(drawable.X) + "x" + std::to_string(drawable.Y) +
                              (lockstep ? ", lockstep" : ", real time with vsync");
    std::fputs(stats.Report(title).c_str(), stderr);
}

// Takes each due request once, from the picture just rendered. The first failure sets error and
// ends the search, leaving later requests untaken.
bool TakeDueGlScreenshots(Engine& engine, const FrameRenderer& renderer, std::vector<ScreenshotRequest>& requests, std::string& error) {
    for (ScreenshotRequest& request : requests) {
        if (request.taken || request.time > engine.TimeSeconds() + 1e-9) continue;
        request.taken = true;
        const gl::Target* target = &renderer.Frame();
        if (!request.actor.empty()) {
            WidgetComponent* component = FindScreenshotComponent(engine, request.actor, error);
            if (!component) return false;
            // Null when that component's screen was not drawn.
            target = renderer.ScreenOf(component);
            if (!target) {
                error = "--screenshot-widget: the screen of \"" + request.actor + "\" was not drawn (hidden?)";
                return false;
            }
        }
        if (!WritePng(request.file, target->Width(), target->Height(), target->ReadSrgb8())) {
            error = request.file + ": the screenshot cannot be written";
            return false;
        }
    }
    return true;
}

}  // namespace

int RunWindow(int argc, char** argv) {
    RunOptions run;
    WindowOptions window;
    std::string problem;
    if (!ParseRunOptions(argc, argv, 2, run, problem, &WindowOption, &window)) return Usage(problem);
    const bool lockstep = window.lockstep;
    std::vector<PlayInput> inputs;
    if (!BeginRun(run, inputs)) return 1;
    std::string error;
    int code = 0;
    {
        // The block around the engine ends its life, and that of the window, before the event log
        // is closed below.
        Engine engine;
        engine.PreInit(run.engine);
        // Declared before the renderer, so it is destroyed after it: the GL context still exists
        // while the renderer is being destroyed.
        Sdl sdl;
        FrameRenderer renderer;
        // The window is open before the level loads, so that its first frame has its real size; without
        // --window-size it has the game user settings' default resolution.
        const IntPoint size = run.windowSizeGiven ? run.windowSize : IntPoint{1280, 720};
        if (!OpenWindow(sdl, size, !lockstep, error) || !renderer.Init(error)) {
            std::fprintf(stderr, "veska --window: %s\n", error.c_str());
            code = 1;
        } else {
            IntPoint drawable;
            float pixelsPerPoint = PixelsPerPoint(sdl.window, drawable);
            // Set before Init, so that the level loads against the real size.
            engine.Viewport().SetSize(drawable);
            if (!engine.Init(error)) {
                std::fprintf(stderr, "%s\n", error.c_str());
                code = 1;
            } else if (std::string why; !window.silent && !engine.OpenAudioOutput("", why)) {
                std::fprintf(stderr, "veska --window: no sound: %s\n", why.c_str());
            }
            WindowInput input(engine);
            // Has to come before the feeder, which takes over the list that this constructor thins
            // out.
            PointerSynthesiser pointer(inputs);
            PlayInputFeeder feeder(std::move(inputs));
            int appliedResolutions = 0;
            Uint64 last = SDL_GetPerformanceCounter();
            // Real seconds that have passed but are not yet stepped.
            double pending = 0.0;
            bool shotsOk = true;
            FrameStats stats(window.splitStages);
            while (code == 0 && !engine.IsQuitRequested()) {
                // Checked before BeginFrame, so that the first frame at or after the requested
                // game time is itself timed.
                if (window.statsFrom >= 0.0 && !stats.Running() && engine.TimeSeconds() >= window.statsFrom - 1e-9) stats.Start();
                stats.BeginFrame();
                // Posted before the queue is drained, so the events take effect in this same pass.
                pointer.Post(engine.TimeSeconds(), sdl.window, pixelsPerPoint);
                SDL_Event event;
                while (SDL_PollEvent(&event)) {
                    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                        // Updated before input.Handle, so that pointer events later in the queue
                        // are scaled by the new factor.
                        pixelsPerPoint = PixelsPerPoint(sdl.window, drawable);
                        engine.Viewport().SetSize(drawable);
                    }
                    input.Handle(event, pixelsPerPoint);
                }
                const Uint64 now = SDL_GetPerformanceCounter();
                pending += static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency());
                last = now;
                // With 0.040 s pending, 2 steps are due and about 0.0067 s is carried over. With
                // 0.2 s pending, 12 would be due: 8 are taken and the rest is dropped, so a slow
                // machine slows the game down and does not fall ever further behind.
                int steps = lockstep ? 1 : std::min(static_cast<int>(pending / kStep), kMostStepsPerFrame);
                if (!lockstep) pending = steps == kMostStepsPerFrame ? 0.0 : pending - steps * static_cast<double>(kStep);
                bool ended = false;
                // The steps stop as soon as the run has ended, so the last picture shows the state
                // at that moment.
                for (int i = 0; i < steps && !ended; ++i) {
                    feeder.BeforeFrame(engine);
                    input.BeforeStep();
                    engine.Tick(kStep);
                    input.AfterStep();
                    ended = engine.IsQuitRequested() || (run.untilGiven && engine.TimeSeconds() >= run.until - 1e-9) ||
                            (!run.untilLevel.empty() && engine.CurrentLevelName() == run.untilLevel);
                }
                // Comes after the steps, since they may have changed the input mode or the cursor
                // flag.
                input.UpdateCursor();
                // The game user settings as last applied: the window's size and mode.
                if (const GameUserSettings* settings = engine.GetGameUserSettings();
                    settings && settings->GetApplied().resolutionApplications != appliedResolutions) {
                    const GameUserSettings::Applied& applied = settings->GetApplied();
                    // The count is compared, not the values, so applying the same settings again
                    // also resets a window the player has resized.
                    appliedResolutions = applied.resolutionApplications;
                    if (applied.resolution.X > 0 && applied.resolution.Y > 0) SDL_SetWindowSize(sdl.window, applied.resolution.X, applied.resolution.Y);
                    SDL_SetWindowFullscreen(sdl.window, WindowModeFlags(applied.windowMode));
                    // Read at once, so that this pass already draws at the new size without
                    // waiting for the size event.
                    pixelsPerPoint = PixelsPerPoint(sdl.window, drawable);
                    engine.Viewport().SetSize(drawable);
                }
                // Nothing has changed since the last picture. The short sleep keeps the loop from
                // spinning; in lockstep a step is always due, so this is not reached.
                if (steps == 0) {
                    SDL_Delay(1);
                    continue;
                }
                stats.Mark(FrameStage::Game);
                renderer.Render(engine, drawable.X, drawable.Y, &stats);
                // Taken after rendering and before presenting, with the time left out of the
                // frame's figures by the Skip below.
                if (shotsOk) shotsOk = TakeDueGlScreenshots(engine, renderer, run.screenshots, error);
                stats.Skip();
                renderer.Present(drawable.X, drawable.Y);
                SDL_GL_SwapWindow(sdl.window);
                FrameRenderer::EndStage(&stats, FrameStage::Present);
                stats.EndFrame();
                // Tested after the swap, so the final frame is still drawn, captured and timed.
                if (ended || !shotsOk) break;
            }
            PrintFrameStats(stats, drawable, lockstep);
            if (code == 0) code = EndRun(engine, run.screenshots, shotsOk, error);
        }
    }
    if (std::string logError; !EndRunLog(logError)) {
        // A failed log turns a successful run into exit code 1 but does not replace an earlier
        // failure's code.
        std::fprintf(stderr, "%s\n", logError.c_str());
        if (code == 0) code = 1;
    }
    return code;
}

}  // namespace veska
