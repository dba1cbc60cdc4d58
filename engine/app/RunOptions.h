#pragma once
// The options of a run, headless or in a window, and their event log: printed as it happens
// (stdout or a file), script messages folded when repeated, as the log folds them.
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/app/PlayScript.h"
#include "engine/app/Screenshots.h"
#include "engine/core/Math.h"

namespace veska {

struct RunOptions {
    EngineOptions engine;
    double until = 10.0;
    bool untilGiven = false;
    std::string untilLevel, playFile, logFile;
    std::vector<ScreenshotRequest> screenshots;
    IntPoint windowSize{1920, 1080};
    bool windowSizeGiven = false;
};

// Reads argv[first..]; an option it does not know is offered to `extra` (which returns how many
// arguments it took, 0 for none). False with the problem for a usage error.
using ExtraOption = int (*)(int argc, char** argv, int index, void* context, std::string& problem);
bool ParseRunOptions(int argc, char** argv, int first, RunOptions& out, std::string& problem, ExtraOption extra = nullptr,
                     void* context = nullptr);

// The start of a run: reads its play script and starts its event log; false (the problem printed on
// stderr) when either fails.
bool BeginRun(const RunOptions& run, std::vector<PlayInput>& inputs);
// The end of a run: records it in the event log and returns its exit code, 1 (with the problem on
// stderr) when a screenshot failed (`shotsOk` false, `shotError` saying why) or was never taken.
int EndRun(const Engine& engine, const std::vector<ScreenshotRequest>& screenshots, bool shotsOk, std::string shotError);

// Starts printing the event log (to `logFile`, or stdout when empty); false when the file cannot be
// written. EndRunLog prints what is still folded and stops; false with the one-line error when a
// write or the close failed.
bool BeginRunLog(const std::string& logFile, std::string& error);
bool EndRunLog(std::string& error);

}  // namespace veska
