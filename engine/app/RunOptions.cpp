#include "engine/app/RunOptions.h"

#include <cstdio>

#include "engine/app/CommandLineValues.h"
#include "engine/content/ContentError.h"
#include "engine/core/EventLog.h"
#include "engine/core/Log.h"
#include "engine/core/RepeatFolder.h"
#include "engine/core/ScriptMessages.h"

namespace veska {

bool ParseRunOptions(int argc, char** argv, int first, RunOptions& out, std::string& problem, ExtraOption extra, void* context) {
    for (int i = first; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--level" && hasValue) out.engine.startLevel = argv[++i];
        else if (arg == "--until" && hasValue) {
            if (!ParseSeconds(argv[++i], out.until)) {
                problem = "--until: expected seconds from 0 to " + std::to_string(int(kLongestRunSeconds)) + ", got " + Quote(argv[i]);
                return false;
            }
            out.untilGiven = true;
        } else if (arg == "--until-level" && hasValue) out.untilLevel = argv[++i];
        else if (arg == "--play" && hasValue) out.playFile = argv[++i];
        else if (arg == "--log" && hasValue) out.logFile = argv[++i];
        else if ((arg == "--screenshot" || arg == "--screenshot-widget") && hasValue) {
            ScreenshotRequest request;
            std::string why;
            if (!ParseScreenshotRequest(argv[++i], arg == "--screenshot-widget", request, why)) {
                problem = arg + ": " + why;
                return false;
            }
            out.screenshots.push_back(request);
        } else if (arg == "--window-size" && hasValue) {
            if (!ParsePictureSize(argv[++i], out.windowSize)) {
                problem = "--window-size: expected WIDTHxHEIGHT of 1 to " + std::to_string(kLargestPictureSide) + " pixels each, got " + Quote(argv[i]);
                return false;
            }
            out.windowSizeGiven = true;
        } else {
            const int taken = extra ? extra(argc, argv, i, context, problem) : 0;
            if (!problem.empty()) return false;
            if (taken == 0) {
                problem = "unknown or incomplete option " + Quote(arg);
                return false;
            }
            i += taken - 1;
        }
    }
    return true;
}

bool BeginRun(const RunOptions& run, std::vector<PlayInput>& inputs) {
    std::string error;
    if ((!run.playFile.empty() && !ReadPlayScript(run.playFile, inputs, error)) || !BeginRunLog(run.logFile, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    return true;
}

int EndRun(const Engine& engine, const std::vector<ScreenshotRequest>& screenshots, bool shotsOk, std::string shotError) {
    events::Record("engine", "run ended in level " + engine.CurrentLevelName());
    for (const ScreenshotRequest& shot : screenshots)
        if (shotsOk && !shot.taken) {
            shotsOk = false;
            shotError = shot.file + ": not taken, the run ended at " + std::to_string(engine.TimeSeconds()) + " s";
        }
    if (shotsOk) return 0;
    std::fprintf(stderr, "%s\n", shotError.c_str());
    return 1;
}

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

}  // namespace

bool BeginRunLog(const std::string& logFile, std::string& error) {
    if (!logFile.empty()) {
        g_out = std::fopen(logFile.c_str(), "w");
        if (!g_out) {
            error = logFile + ": cannot be written";
            return false;
        }
        std::setvbuf(g_out, nullptr, _IOLBF, 0);  // each event reaches the file as it happens
    }
    events::SetSink(&PrintEvent);
    SetScriptMessageListener(&RecordScriptMessage);
    return true;
}

void EndRunLog() {
    FlushRepeats();
    g_scriptRepeats.Clear();
    events::SetSink(nullptr);
    SetScriptMessageListener(nullptr);
    if (g_out) std::fclose(g_out);
    g_out = nullptr;
    log::Flush();
}

}  // namespace veska
