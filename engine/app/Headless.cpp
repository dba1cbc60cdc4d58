#include "engine/app/Headless.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/app/PlayScript.h"
#include "engine/app/Screenshots.h"
#include "engine/core/EventLog.h"
#include "engine/core/Log.h"
#include "engine/core/ScriptMessages.h"
#include "engine/ui/GameViewport.h"

namespace veska {
namespace {

std::FILE* g_out = nullptr;

// A script message repeated event after event (a warning every frame) prints once, then as one
// "... repeated N times" line when something else happens or the run ends, as the log does.
struct RepeatedScriptMessage {
    events::Event last;
    int repeats = 0;
};
RepeatedScriptMessage g_repeat;

void FlushRepeats() {
    if (g_repeat.repeats > 0)
        std::fprintf(g_out ? g_out : stdout, "%s ... repeated %d times\n", events::Format(g_repeat.last).c_str(), g_repeat.repeats);
    g_repeat = {};
}

void PrintEvent(const events::Event& event) {
    const bool repeat = event.category == "script" && event.category == g_repeat.last.category && event.text == g_repeat.last.text;
    if (repeat) {
        g_repeat.last.time = event.time;
        ++g_repeat.repeats;
        return;
    }
    FlushRepeats();
    g_repeat.last = event;
    std::fprintf(g_out ? g_out : stdout, "%s\n", events::Format(event).c_str());
}

void RecordScriptMessage(const ScriptMessage& message) {
    events::Record("script", std::string(message.severity == ScriptSeverity::Error ? "error: " : "warning: ") + message.text);
}

int Usage(const std::string& problem) {
    std::fprintf(stderr, "veska --headless: %s\nusage: veska --headless [--level NAME|FILE] [--until SECONDS] [--until-level NAME] [--play FILE] [--log FILE]\n"
                 "                      [--window-size WxH] [--screenshot TIME:FILE] [--screenshot-widget ACTOR:TIME:FILE]\n",
                 problem.c_str());
    return 2;
}

}  // namespace

int RunHeadless(int argc, char** argv) {
    constexpr float kStep = 1.f / 60.f;
    EngineOptions options;
    double until = 10.0;
    std::string untilLevel, playFile, logFile;
    std::vector<ScreenshotRequest> screenshots;
    IntPoint windowSize{1920, 1080};
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--level" && hasValue) options.startLevel = argv[++i];
        else if (arg == "--until" && hasValue) {
            char* end = nullptr;
            until = std::strtod(argv[++i], &end);
            if (*end != '\0' || until < 0.0) return Usage(std::string("--until: expected seconds, got \"") + argv[i] + "\"");
        } else if (arg == "--until-level" && hasValue) untilLevel = argv[++i];
        else if (arg == "--play" && hasValue) playFile = argv[++i];
        else if (arg == "--log" && hasValue) logFile = argv[++i];
        else if ((arg == "--screenshot" || arg == "--screenshot-widget") && hasValue) {
            ScreenshotRequest request;
            std::string problem;
            if (!ParseScreenshotRequest(argv[++i], arg == "--screenshot-widget", request, problem)) return Usage(arg + ": " + problem);
            screenshots.push_back(request);
        } else if (arg == "--window-size" && hasValue) {
            const std::string value = argv[++i];
            int w = 0, h = 0;
            char tail = 0;
            if (std::sscanf(value.c_str(), "%dx%d%c", &w, &h, &tail) != 2 || w <= 0 || h <= 0)
                return Usage("--window-size: expected WIDTHxHEIGHT, got \"" + value + "\"");
            windowSize = {w, h};
        }
        else return Usage("unknown or incomplete option \"" + arg + "\"");
    }

    std::vector<PlayInput> inputs;
    std::string error;
    if (!playFile.empty() && !ReadPlayScript(playFile, inputs, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    if (!logFile.empty()) {
        g_out = std::fopen(logFile.c_str(), "w");
        if (!g_out) {
            std::fprintf(stderr, "%s: cannot be written\n", logFile.c_str());
            return 1;
        }
    }
    events::SetSink(&PrintEvent);
    SetScriptMessageListener(&RecordScriptMessage);

    int code = 0;
    {
        Engine engine;
        engine.PreInit(options);
        engine.Viewport().SetSize(windowSize);
        if (!engine.Init(error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            code = 1;
        } else {
            size_t next = 0;
            std::string shotError;
            bool shotsOk = TakeDueScreenshots(engine, screenshots, shotError);
            std::vector<Name> releaseNextFrame;
            bool lookThisFrame = false;
            while (!engine.IsQuitRequested() && engine.TimeSeconds() < until - 1e-9) {
                for (Name action : releaseNextFrame) engine.InputAction(action, false);
                releaseNextFrame.clear();
                if (lookThisFrame) {
                    engine.InputAxis("Turn", 0.f);
                    engine.InputAxis("LookUp", 0.f);
                    lookThisFrame = false;
                }
                GameViewport& viewport = engine.Viewport();
                while (next < inputs.size() && inputs[next].time <= engine.TimeSeconds() + 1e-9) {
                    const PlayInput& in = inputs[next++];
                    switch (in.kind) {
                        case PlayInput::Kind::Press: engine.InputAction(Name(in.name), true); break;
                        case PlayInput::Kind::Release: engine.InputAction(Name(in.name), false); break;
                        case PlayInput::Kind::Tap:
                            engine.InputAction(Name(in.name), true);
                            releaseNextFrame.emplace_back(in.name);
                            break;
                        case PlayInput::Kind::KeyDown: engine.InputKey(Name(in.name), true); break;
                        case PlayInput::Kind::KeyUp: engine.InputKey(Name(in.name), false); break;
                        case PlayInput::Kind::Axis: engine.InputAxis(Name(in.name), in.x); break;
                        case PlayInput::Kind::Move:
                            engine.InputAxis("MoveForward", in.x);
                            engine.InputAxis("MoveRight", in.y);
                            break;
                        case PlayInput::Kind::Look:
                            engine.InputAxis("Turn", in.x);
                            engine.InputAxis("LookUp", in.y);
                            lookThisFrame = true;
                            break;
                        case PlayInput::Kind::Mouse: viewport.MouseMove({in.x, in.y}); break;
                        case PlayInput::Kind::Click:
                            viewport.MouseMove({in.x, in.y});
                            viewport.MouseButtonDown({in.x, in.y});
                            viewport.MouseButtonUp({in.x, in.y});
                            break;
                        case PlayInput::Kind::Console: engine.ExecuteConsoleCommand(in.name); break;
                    }
                }
                engine.Tick(kStep);
                if (shotsOk) shotsOk = TakeDueScreenshots(engine, screenshots, shotError);
                if (!untilLevel.empty() && engine.CurrentLevelName() == untilLevel) break;
            }
            events::Record("engine", "run ended in level " + engine.CurrentLevelName());
            for (const ScreenshotRequest& shot : screenshots)
                if (shotsOk && !shot.taken) {
                    shotsOk = false;
                    shotError = shot.file + ": not taken, the run ended at " + std::to_string(engine.TimeSeconds()) + " s";
                }
            if (!shotsOk) {
                std::fprintf(stderr, "%s\n", shotError.c_str());
                code = 1;
            }
        }
    }
    FlushRepeats();
    events::SetSink(nullptr);
    SetScriptMessageListener(nullptr);
    if (g_out) std::fclose(g_out);
    g_out = nullptr;
    log::Flush();
    return code;
}

}  // namespace veska
