/*
 * Reads the options, opens the outputs and then steps the engine frame by frame until a quit, the
 * time limit, a named level, the play file's ending or a failure stops the loop, and turns the
 * outcome into an exit code. Recorded events come back through the event sink to PrintEvent, which
 * hands them to the account, the log or both. That callback and the loop share g_play: Account
 * queues milestone names while a frame runs, and the loop takes their pictures once the frame is
 * done. The stream behind g_out has to stay open until the engine is gone and the printer is
 * flushed.
 */
#include "engine/app/Headless.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/app/CommandLineValues.h"
#include "engine/app/Engine.h"
#include "engine/app/EventPrinter.h"
#include "engine/app/OutputFile.h"
#include "engine/app/PlayInputFeeder.h"
#include "engine/app/PlayScript.h"
#include "engine/app/Screenshots.h"
#include "engine/content/ContentError.h"
#include "engine/core/EventLog.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/ScriptMessages.h"
#include "engine/ui/GameViewport.h"

namespace veska {
namespace {

OutputStream* g_out = nullptr;  // the event log's stream while a run prints

// A playthrough (--account): the readable account on stdout, the full log only into --log's file,
// milestone pictures and the ending found as events are recorded.
struct Playthrough {
    bool on = false;
    PlayGoals goals;
    // Runs parallel to goals.milestones, so a milestone is pictured only the first time it is met.
    std::vector<bool> milestoneTaken;
    std::vector<std::string> milestonesDue;  // names, in the order they were met this frame
    std::string ended;                      // the ending's event, once met
    // The last account line in its shortened form, without the time; Account compares the next one
    // with it.
    std::string lastLine;
    // How often lastLine came again after it was printed; not yet shown on stdout.
    int repeats = 0;
    bool closed = false;  // the account's last line is out: the teardown after it is the log's alone
} g_play;

std::string Clock(double seconds) {
    char buffer[32];
    const int whole = int(seconds);
    std::snprintf(buffer, sizeof buffer, "%3d:%02d", whole / 60, whole % 60);
    return buffer;
}

// An account names assets by their short names: "/Game/Audio/VO_Hello.VO_Hello (/Temp/Room.Room:Head.Audio)"
// reads "VO_Hello".
std::string Readable(const std::string& line) {
    // The back reference asks for the same name on both sides of the dot, so
    // "/Game/Maps/Room.Door" stays as it is.
    static const std::regex path(R"(/[^ ()]*/([^ ./()]+)\.\1\b)");
    static const std::regex owner(R"( \(/Temp/[^)]*\))");
    // The owner has to go first: shortening paths first would turn "(/Temp/Room.Room:Head.Audio)"
    // into "(Room:Head.Audio)", which the owner pattern no longer recognises.
    return std::regex_replace(std::regex_replace(line, owner, ""), path, "$1");
}

// Prints the pending count under the line it belongs to, so it has to run before anything else is
// written to the account. Three equal lines in a row come out as the line itself and "(2 more
// times)".
void FlushAccountRepeats() {
    if (g_play.repeats == 1) std::printf("        (once more)\n");
    else if (g_play.repeats > 1) std::printf("        (%d more times)\n", g_play.repeats);
    g_play.repeats = 0;
}

// Milestones and endings are checked before the account filter, so an event can meet them without
// being shown. One event may meet several milestones at once.
void Account(const events::Event& event) {
    for (size_t i = 0; i < g_play.goals.milestones.size(); ++i)
        if (!g_play.milestoneTaken[i] && Matches(g_play.goals.milestones[i], event)) {
            g_play.milestoneTaken[i] = true;
            g_play.milestonesDue.push_back(g_play.goals.milestones[i].name);
        }
    // The first event that matches an ending is kept; later ones do not replace it. The run loop
    // stops once this is set.
    if (g_play.ended.empty())
        for (const EventPattern& e : g_play.goals.endings)
            if (Matches(e, event)) g_play.ended = event.category + ": " + event.text;
    const bool shown = std::any_of(g_play.goals.account.begin(), g_play.goals.account.end(), [&](const EventPattern& p) { return Matches(p, event); });
    if (!shown) return;
    const std::string line = Readable(event.category + ": " + event.text);
    if (line.ends_with(": ")) return;  // a display emptied: nothing to see
    // The owner is already cut from the text, so the same sound played by two different actors in
    // a row counts as a repeat.
    if (line == g_play.lastLine) {
        ++g_play.repeats;
        return;
    }
    FlushAccountRepeats();
    g_play.lastLine = line;
    std::printf("%s  %s\n", Clock(event.time).c_str(), line.c_str());
}

// Looks at g_out when a line comes out, not when the event went in, so Flush has to be called
// while g_out is still set.
EventPrinter g_printer([](const std::string& line) {
    if (g_out) g_out->WriteLine(line);
});

void PrintEvent(const events::Event& event) {
    if (g_play.on) {
        if (!g_play.closed) Account(event);
        if (!g_out) return;  // the full log only where --log sends it
    }
    g_printer.Print(event);
}

// Turns script messages into events of the category "script", so they take the same way to the log
// and a play file's patterns can match them.
void RecordScriptMessage(const ScriptMessage& message) {
    events::Record("script", std::string(message.severity == ScriptSeverity::Error ? "error: " : "warning: ") + message.text);
}

// Returns the exit code for a bad command line, so that callers can write `return Usage(...)`.
int Usage(const std::string& problem) {
    std::fprintf(stderr, "veska --headless: %s\nusage: veska --headless [--level NAME|FILE] [--until SECONDS] [--until-level NAME] [--play FILE] [--log FILE]\n"
                 "                      [--window-size WxH] [--screenshot TIME:FILE] [--screenshot-widget ACTOR:TIME:FILE]\n"
                 "                      [--account] [--milestones DIR]\n",
                 problem.c_str());
    return 2;
}

}  // namespace

// Exit codes: 0 for a completed run, 1 when an input, the engine or an output failed, 2 for a bad
// command line, 3 when a wait ran out or an account stopped before its ending. A 1 found late
// replaces a 3, but not the other way round.
int RunHeadless(int argc, char** argv) {
    constexpr float kStep = 1.f / 60.f;
    EngineOptions options;
    double until = 10.0;
    std::string untilLevel, playFile, logFile;
    std::vector<ScreenshotRequest> screenshots;
    IntPoint windowSize{1920, 1080};
    std::string milestoneDir;
    g_play = Playthrough{};
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value but stands last matches no branch and ends in the final
        // else as incomplete.
        const bool hasValue = i + 1 < argc;
        if (arg == "--level" && hasValue) options.startLevel = argv[++i];
        else if (arg == "--until" && hasValue) {
            // The call has already advanced i, so argv[i] in the message is the value, not the
            // option.
            if (!ParseSeconds(argv[++i], until))
                return Usage("--until: expected seconds from 0 to " + std::to_string(int(kLongestRunSeconds)) + ", got " + Quote(argv[i]));
        } else if (arg == "--until-level" && hasValue) untilLevel = argv[++i];
        else if (arg == "--play" && hasValue) playFile = argv[++i];
        else if (arg == "--log" && hasValue) logFile = argv[++i];
        else if (arg == "--account") g_play.on = true;
        else if (arg == "--milestones" && hasValue) milestoneDir = argv[++i];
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
    if (!playFile.empty() && !ReadPlayScript(playFile, inputs, error, &g_play.goals)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // Also refuses --account without --play, since the goals are then empty.
    if (g_play.on && g_play.goals.endings.empty()) return Usage("--account: the play file names no ending (an \"end\" line)");
    // Sized once the goals are known and before the sink is set, because Account indexes it by
    // milestone.
    g_play.milestoneTaken.assign(g_play.goals.milestones.size(), false);
    // Without --account no event is matched against the milestones, so only the play file's
    // "picture" lines fill this folder.
    if (!milestoneDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(milestoneDir, ec);
        if (ec) {
            std::fprintf(stderr, "%s: cannot be made: %s\n", milestoneDir.c_str(), ec.message().c_str());
            return 1;
        }
    }
    // The full log goes to --log's file, else to standard output, except in an account, whose
    // standard output is the account alone.
    OutputStream out;
    const bool logged = !logFile.empty() || !g_play.on;
    if (logged && !out.Open(logFile.empty() ? "-" : logFile, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // Checked before the engine starts, so a bad path is reported at once and not at the end of a
    // long run.
    for (const ScreenshotRequest& shot : screenshots)
        if (!CheckOutputPath(shot.file, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
    g_out = logged ? &out : nullptr;
    // Set before the engine is built, so that events recorded while it loads are caught too.
    events::SetSink(&PrintEvent);
    SetScriptMessageListener(&RecordScriptMessage);

    int code = 0;
    {
        // Lives in a block of its own: its destructor runs before the printer is flushed and the
        // sink removed below, so events from the teardown still reach the log.
        Engine engine;
        engine.PreInit(options);
        engine.Viewport().SetSize(windowSize);
        if (!engine.Init(error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            code = 1;
        } else {
            PlayInputFeeder feeder(std::move(inputs));
            int milestoneCount = 0;
            std::string shotError;
            // Takes the screenshots that are due already, before any frame has run.
            bool shotsOk = TakeDueScreenshots(engine, screenshots, shotError);
            // A log that can no longer be written ends the run: what follows would be lost.
            while (!engine.IsQuitRequested() && engine.TimeSeconds() < until - 1e-9 && !out.Failed()) {
                // Inputs go in before Tick, so the frame that reaches their time already sees
                // them.
                feeder.BeforeFrame(engine);
                if (!feeder.Failure().empty()) {
                    // A wait that ran out: the play file no longer matches the game.
                    std::fprintf(stderr, "%s:%d: %s\n", playFile.c_str(), feeder.FailedLine(), feeder.Failure().c_str());
                    code = 3;
                    break;
                }
                engine.Tick(kStep);
                // After a failure no further --screenshot is tried; the error is reported after
                // the loop.
                if (shotsOk) shotsOk = TakeDueScreenshots(engine, screenshots, shotError);
                // Pictures asked for by the play file join the queue behind the milestones met in
                // this frame.
                for (std::string& picture : feeder.TakePictures()) g_play.milestonesDue.push_back(std::move(picture));
                // The player's view at each picture due; for "name@Actor" also the in-world screen
                // of that actor at its draw size, beside it, where its text can be read up close.
                std::vector<ScreenshotRequest> shots;
                for (const std::string& due : g_play.milestonesDue) {
                    if (milestoneDir.empty()) continue;
                    const size_t at = due.find('@');
                    // The count goes on through the whole run, so the files sort in the order they
                    // were taken. With the folder "out", a first entry "door@Panel" gives
                    // out/01-door.png and, from the actor Panel, out/01-door-screen.png.
                    const std::string stem = (std::filesystem::path(milestoneDir) / (Printf("%02d-", ++milestoneCount) + due.substr(0, at))).string();
                    shots.push_back({engine.TimeSeconds(), stem + ".png", "", false});
                    if (at != std::string::npos) shots.push_back({engine.TimeSeconds(), stem + "-screen.png", due.substr(at + 1), false});
                }
                // Emptied even when there is no folder, or the names would pile up over the run.
                g_play.milestonesDue.clear();
                if (!shots.empty() && !TakeDueScreenshots(engine, shots, shotError)) {
                    shotsOk = false;
                } else if (g_play.on) {
                    if (!shots.empty()) FlushAccountRepeats();
                    for (const ScreenshotRequest& shot : shots) std::printf("%s  picture: %s\n", Clock(engine.TimeSeconds()).c_str(), shot.file.c_str());
                }
                // Tested after the pictures, so a milestone met in the same frame as the ending
                // still gets its own.
                if (!g_play.ended.empty()) break;
                if (!untilLevel.empty() && engine.CurrentLevelName() == untilLevel) break;
            }
            events::Record("engine", "run ended in level " + engine.CurrentLevelName());
            // A screenshot timed after the end of the run is a failure: --until 10 with
            // --screenshot 12:a.png exits with 1. Only the first one missing is named.
            for (const ScreenshotRequest& shot : screenshots)
                if (shotsOk && !shot.taken) {
                    shotsOk = false;
                    shotError = shot.file + ": not taken, the run ended at " + std::to_string(engine.TimeSeconds()) + " s";
                }
            if (!shotsOk) {
                std::fprintf(stderr, "%s\n", shotError.c_str());
                code = 1;
            }
            if (g_play.on) {
                FlushAccountRepeats();
                g_play.closed = true;
                // Whole seconds split by 60: 125.7 s reads "2 min 05 s".
                const int minutes = int(engine.TimeSeconds()) / 60, seconds = int(engine.TimeSeconds()) % 60;
                if (!g_play.ended.empty()) {
                    std::printf("Ended (%s) after %d min %02d s of game time.\n", g_play.ended.c_str(), minutes, seconds);
                } else {
                    std::printf("The run stopped after %d min %02d s of game time, before its ending.\n", minutes, seconds);
                    // Leaves an earlier failure code in place.
                    if (code == 0) code = 3;
                }
            }
        }
    }
    // Flushing comes first, as the printer's lines go through g_out; g_out is then cleared because
    // it points at the local `out`.
    g_printer.Flush();
    events::SetSink(nullptr);
    SetScriptMessageListener(nullptr);
    g_out = nullptr;
    // When no log was opened, Close has nothing to check and succeeds, so the account's standard
    // output is checked in the branch after it.
    if (!out.Close(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        code = 1;
    } else if (!logged && (std::fflush(stdout) != 0 || std::ferror(stdout))) {
        std::fprintf(stderr, "standard output: cannot be written\n");  // the account
        code = 1;
    }
    log::Flush();
    return code;
}

}  // namespace veska
