#include "engine/app/Headless.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/app/CommandLineValues.h"
#include "engine/app/Engine.h"
#include "engine/app/PlayInputFeeder.h"
#include "engine/app/PlayScript.h"
#include "engine/app/Screenshots.h"
#include "engine/content/ContentError.h"
#include "engine/core/EventLog.h"
#include "engine/core/Log.h"
#include "engine/core/RepeatFolder.h"
#include "engine/core/ScriptMessages.h"
#include "engine/ui/GameViewport.h"

namespace veska {
namespace {

std::FILE* g_out = nullptr;

// A script message or a debug line repeated event after event (a warning every frame, a trace that
// stays put) prints once, then as one "... repeated N times" line, stamped with the last repeat's
// time, when something else happens or the run ends, as the log does.
RepeatFolder g_scriptRepeats;
events::Event g_lastPrinted;

void FlushRepeats() {
    if (const int n = g_scriptRepeats.TakeRepeats())
        std::fprintf(g_out ? g_out : stdout, "%s ... repeated %d times\n", events::Format(g_lastPrinted).c_str(), n);
}

void PrintEvent(const events::Event& event) {
    const bool folds = event.category == "script" || event.category == "debug";
    if (folds && g_scriptRepeats.Repeat(event.category + ": " + event.text)) {
        g_lastPrinted.time = event.time;
        return;
    }
    FlushRepeats();
    g_lastPrinted = event;
    if (folds) g_scriptRepeats.Start(event.category + ": " + event.text);
    else g_scriptRepeats.Clear();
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
            if (!ParseSeconds(argv[++i], until))
                return Usage("--until: expected seconds from 0 to " + std::to_string(int(kLongestRunSeconds)) + ", got " + Quote(argv[i]));
        } else if (arg == "--until-level" && hasValue) untilLevel = argv[++i];
        else if (arg == "--play" && hasValue) playFile = argv[++i];
        else if (arg == "--log" && hasValue) logFile = argv[++i];
        else if ((arg == "--screenshot" || arg == "--screenshot-widget") && hasValue) {
            ScreenshotRequest request;
            std::string problem;
            if (!ParseScreenshotRequest(argv[++i], arg == "--screenshot-widget", request, problem)) return Usage(arg + ": " + problem);
            screenshots.push_back(request);
        } else if (arg == "--window-size" && hasValue) {
            if (!ParsePictureSize(argv[++i], windowSize))
                return Usage("--window-size: expected WIDTHxHEIGHT of 1 to " + std::to_string(kLargestPictureSide) + " pixels each, got " +
                             Quote(argv[i]));
        }
        else return Usage("unknown or incomplete option " + Quote(arg));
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
        std::setvbuf(g_out, nullptr, _IOLBF, 0);  // each event reaches the file as it happens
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
            PlayInputFeeder feeder(std::move(inputs));
            std::string shotError;
            bool shotsOk = TakeDueScreenshots(engine, screenshots, shotError);
            while (!engine.IsQuitRequested() && engine.TimeSeconds() < until - 1e-9) {
                feeder.BeforeFrame(engine);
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
    g_scriptRepeats.Clear();
    events::SetSink(nullptr);
    SetScriptMessageListener(nullptr);
    if (g_out) std::fclose(g_out);
    g_out = nullptr;
    log::Flush();
    return code;
}

}  // namespace veska
