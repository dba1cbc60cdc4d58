/*
 * Turns a command line into a RunOptions and brackets the run with its event log. ParseRunOptions
 * fills the options, BeginRun loads the play script and then opens the log, EndRun turns the
 * screenshot outcome into an exit code, and EndRunLog closes the output. The log state sits in
 * file-level globals because the event sink and the script message listener are plain functions,
 * so one log can be open at a time. EndRun has to come before EndRunLog for its last event to be
 * printed.
 */
#include "engine/app/RunOptions.h"

#include <cstdio>

#include "engine/app/CommandLineValues.h"
#include "engine/app/EventPrinter.h"
#include "engine/app/OutputFile.h"
#include "engine/content/ContentError.h"
#include "engine/core/EventLog.h"
#include "engine/core/Log.h"
#include "engine/core/ScriptMessages.h"

namespace veska {

// An option that takes a value needs another argument after it, so a trailing "--level" falls
// through to `extra` and then to the error. `problem` must be empty on entry, since the branch for
// `extra` treats text in it as a failure.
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
            // The loop's own ++i covers one argument, so the rest are skipped here: an option at
            // index 4 that took 2 moves i to 5, and the loop goes on at 6.
            i += taken - 1;
        }
    }
    return true;
}

bool BeginRun(const RunOptions& run, std::vector<PlayInput>& inputs) {
    std::string error;
    // The script is read first, so a bad line in it stops the run before the log file is opened.
    if ((!run.playFile.empty() && !ReadPlayScript(run.playFile, inputs, error)) || !BeginRunLog(run.logFile, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    return true;
}

int EndRun(const Engine& engine, const std::vector<ScreenshotRequest>& screenshots, bool shotsOk, std::string shotError) {
    events::Record("engine", "run ended in level " + engine.CurrentLevelName());
    // The first shot not taken clears shotsOk, so later ones do not overwrite its message, and an
    // error passed in by the caller is kept too.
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

OutputStream g_out;
bool g_logging = false;
EventPrinter g_printer([](const std::string& line) { g_out.WriteLine(line); });

void PrintEvent(const events::Event& event) { g_printer.Print(event); }

void RecordScriptMessage(const ScriptMessage& message) {
    events::Record("script", std::string(message.severity == ScriptSeverity::Error ? "error: " : "warning: ") + message.text);
}

}  // namespace

bool BeginRunLog(const std::string& logFile, std::string& error) {
    // Stdout unless a file is named; either is checked line by line and at the close.
    if (!g_out.Open(logFile.empty() ? "-" : logFile, error)) return false;
    // Set once the output is open, so EndRunLog after a failed open returns true and leaves the
    // output alone.
    g_logging = true;
    events::SetSink(&PrintEvent);
    SetScriptMessageListener(&RecordScriptMessage);
    return true;
}

bool EndRunLog(std::string& error) {
    if (!g_logging) return true;
    // The printer still writes its folded lines through g_out, so it is flushed before the close.
    // Both callbacks are removed before the close as well, or a later event would be written to a
    // closed stream.
    g_printer.Flush();
    events::SetSink(nullptr);
    SetScriptMessageListener(nullptr);
    g_logging = false;
    log::Flush();
    return g_out.Close(error);
}

}  // namespace veska
