#include "engine/app/Headless.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/app/PlayInputFeeder.h"
#include "engine/app/PlayScript.h"
#include "engine/app/RunOptions.h"
#include "engine/app/Screenshots.h"
#include "engine/content/ContentError.h"
#include "engine/core/EventLog.h"
#include "engine/core/Log.h"
#include "engine/core/RepeatFolder.h"
#include "engine/core/ScriptMessages.h"
#include "engine/ui/GameViewport.h"

namespace veska {
namespace {

int Usage(const std::string& problem) {
    std::fprintf(stderr, "veska --headless: %s\nusage: veska --headless [--level NAME|FILE] [--until SECONDS] [--until-level NAME] [--play FILE] [--log FILE]\n"
                 "                      [--window-size WxH] [--screenshot TIME:FILE] [--screenshot-widget ACTOR:TIME:FILE]\n",
                 problem.c_str());
    return 2;
}

}  // namespace

int RunHeadless(int argc, char** argv) {
    constexpr float kStep = 1.f / 60.f;
    RunOptions run;
    std::string problem;
    if (!ParseRunOptions(argc, argv, 2, run, problem)) return Usage(problem);
    const double until = run.until;
    const std::string& untilLevel = run.untilLevel;
    std::vector<ScreenshotRequest>& screenshots = run.screenshots;

    std::vector<PlayInput> inputs;
    if (!BeginRun(run, inputs)) return 1;
    std::string error;

    int code = 0;
    {
        Engine engine;
        engine.PreInit(run.engine);
        engine.Viewport().SetSize(run.windowSize);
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
            code = EndRun(engine, screenshots, shotsOk, shotError);
        }
    }
    EndRunLog();
    return code;
}

}  // namespace veska
