/*
 * Runs the game for many frames at a fixed step and stops at the first broken rule. RunSoakCommand
 * parses the options and sets up the log; RunSoak owns the loop: restart the engine if it asked to
 * quit, feed inputs, tick, count, then check the engine's rules and the game's. Inputs come from a
 * random stream or a play script, and both go through one PlayInputFeeder. Random inputs can also
 * be written to a replay file as play script lines. File-level pointers to the running soak let
 * the fatal error hook, which gets no context, report where the run was.
 */
#include "engine/app/Soak.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <memory>

#include "engine/app/Engine.h"
#include "engine/app/PlayInputFeeder.h"
#include "engine/app/PlayScript.h"
#include "engine/app/SoakInput.h"
#include "engine/app/SoakRules.h"
#include "engine/core/Check.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/ScriptMessages.h"
#include "engine/core/StringOps.h"
#include "engine/content/ContentError.h"
#include "engine/ui/GameViewport.h"
#include "engine/world/WorldInvariants.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
// Defined only in address sanitizer builds; it guards both the callback and its registration in
// RunSoak.
#define VESKA_SOAK_DEATH_CALLBACK 1
#endif

namespace veska {
namespace {

// A fixed step instead of measured time, so the length of a frame does not depend on the machine's
// speed.
constexpr float kStep = 1.f / 60.f;
constexpr size_t kLastInputs = 16;

// What a fatal check or a sanitizer's report needs to say where the run was: the figures of the
// running soak and its replay file, flushed before the process stops.
SoakFigures* g_running = nullptr;
// Not owned here: RunSoak opens and closes the file. It is null when no replay file was asked for,
// so its users test it first.
std::FILE* g_replay = nullptr;
const SoakOptions* g_options = nullptr;

void PrintBroken(const SoakFigures& f, const SoakOptions& o);

// Called with the text of a failed fatal check while a soak runs. The replay file is flushed by
// hand because the process may stop without closing it, which would lose the buffered lines.
void OnFatal(const std::string& line) {
    if (!g_running) return;
    g_running->broken = "frame " + std::to_string(g_running->frames) + ": no fatal check: " + line;
    // During Tick the counter has not yet moved on, so it is already the zero-based number of the
    // current frame; the check after a frame has to subtract one to get the same number.
    g_running->brokenFrame = g_running->frames;
    if (g_replay) std::fprintf(g_replay, "# broken: %s\n", g_running->broken.c_str());
    if (g_replay) std::fflush(g_replay);
    PrintBroken(*g_running, *g_options);
}

#ifdef VESKA_SOAK_DEATH_CALLBACK
// Does less than OnFatal on purpose of its setting: the process is already going down, so it
// writes the frame number and the replay path and leaves the figures alone.
void OnSanitizerDeath() {
    if (!g_running) return;
    if (g_replay) std::fprintf(g_replay, "# the sanitizer stopped the run in frame %lld\n", static_cast<long long>(g_running->frames));
    if (g_replay) std::fflush(g_replay);
    std::fprintf(stderr, "soak: seed %llu stopped by the sanitizer in frame %lld; replay: %s\n",
                 static_cast<unsigned long long>(g_options->seed), static_cast<long long>(g_running->frames), g_options->replayOut.c_str());
}
#endif

// Reads the kernel's high-water mark of resident memory, a peak and not the current use. For
// "VmHWM:   51234 kB" the 6 characters of the label are skipped, and atoll passes the blanks and
// stops before the unit, giving 51234. Where /proc is absent the result is 0.
int64_t PeakResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atoll(line.c_str() + 6);
    return 0;
}

std::string ReplayCommand(const SoakOptions& o, int64_t frames) {
    std::string command = "veska --soak --play " + o.replayOut + " --frames " + std::to_string(frames);
    if (!o.startLevel.empty()) command += " --level " + o.startLevel;
    return command;
}

// Takes the frame count for the replay as brokenFrame + 1, since frames are numbered from 0: a
// rule broken in frame 99 needs 100 frames to be reached again.
void PrintBroken(const SoakFigures& f, const SoakOptions& o) {
    if (o.playFile.empty()) std::fprintf(stderr, "soak: seed %llu broke a rule in %s\n", static_cast<unsigned long long>(o.seed), f.broken.c_str());
    else std::fprintf(stderr, "soak: %s broke a rule in %s\n", o.playFile.c_str(), f.broken.c_str());
    std::fprintf(stderr, "soak: the last inputs:\n");
    for (const std::string& line : f.lastInputs) std::fprintf(stderr, "  %s\n", line.c_str());
    if (!o.replayOut.empty()) std::fprintf(stderr, "soak: replay: %s\n", ReplayCommand(o, f.brokenFrame + 1).c_str());
    std::fflush(stderr);
}

void PrintFigures(const SoakFigures& f, std::FILE* out) {
    std::fprintf(out,
                 "soak: %lld frames, %lld inputs, %lld level changes, %lld restarts, %lld script errors; peak objects %zu, delays %zu, "
                 "timers %zu; peak memory %lld kB after the first second, %lld kB now\n",
                 static_cast<long long>(f.frames), static_cast<long long>(f.inputs), static_cast<long long>(f.levelChanges),
                 static_cast<long long>(f.restarts), static_cast<long long>(f.scriptErrors), f.peakObjects, f.peakLatent, f.peakTimers,
                 static_cast<long long>(f.peakKbStart), static_cast<long long>(f.peakKbEnd));
    std::string levels;
    // The separator goes before each entry but the first, giving for example "Shop 3, Credits 1".
    for (const auto& [name, count] : f.openings) levels += (levels.empty() ? "" : ", ") + name + " " + std::to_string(count);
    std::fprintf(out, "soak: levels opened: %s\n", levels.c_str());
    std::fflush(out);
}

// Builds one engine from nothing, for the first start and for each restart. On failure it returns
// null with `error` set, and the unique_ptr destroys the engine that did not come up.
std::unique_ptr<Engine> StartEngine(const SoakOptions& o, uint32_t randomSeed, std::string& error) {
    auto engine = std::make_unique<Engine>();
    EngineOptions options;
    options.contentDir = o.contentDir;
    options.startLevel = o.startLevel;
    engine->PreInit(options);
    // The same size at each start: mouse and click inputs carry pixels, so another size would
    // change what they land on.
    engine->Viewport().SetSize({1920, 1080});
    // The game's random nodes draw from the process-wide stream: seeded per start, so a replay
    // draws the same.
    SeedGlobalRandom(randomSeed);
    if (!engine->Init(error)) return nullptr;
    return engine;
}

}  // namespace

// Returns false when the soak could not run: an unreadable script, a replay file that cannot be
// written, or an engine that does not start. A broken rule still returns true, with its text in
// f.broken, so callers must look at both.
bool RunSoak(const SoakOptions& o, SoakFigures& f, std::string& error) {
    f = SoakFigures{};
    std::vector<PlayInput> scripted;
    if (!o.playFile.empty() && !ReadPlayScript(o.playFile, scripted, error)) return false;
    const bool random = o.playFile.empty();
    PlayInputFeeder feeder(std::move(scripted));
    SoakInput stream(o.seed, o.travel);
    SoakRules engineRules;
    // Made once for the whole soak, so the rule objects live on across level changes and engine
    // restarts.
    std::vector<NamedWorldInvariant> gameRules = MakeWorldInvariants();

    std::FILE* replay = nullptr;
    if (!o.replayOut.empty()) {
        replay = std::fopen(o.replayOut.c_str(), "w");
        if (!replay) {
            error = o.replayOut + ": cannot be written";
            return false;
        }
        std::fprintf(replay, "# soak seed %llu, start level %s; replay with: %s\n", static_cast<unsigned long long>(o.seed),
                     o.startLevel.empty() ? "(configured)" : o.startLevel.c_str(), ReplayCommand(o, o.frames).c_str());
    }
    // Set before the first engine starts, so a fatal check during start-up is reported as well.
    // The pointers refer to the caller's objects and are cleared at the end.
    g_running = &f;
    g_replay = replay;
    g_options = &o;
    SetFatalErrorHook(&OnFatal);
#ifdef VESKA_SOAK_DEATH_CALLBACK
    __sanitizer_set_death_callback(&OnSanitizerDeath);
#endif

    // Mixes the soak's seed with the restart count and keeps the low 32 bits: seed 1 gives
    // 2654435761 for the first start and 2654435762 after one restart. The lambda reads f.restarts
    // when called, so the count has to go up before StartEngine.
    const auto seedOfStart = [&] { return static_cast<uint32_t>(o.seed * 2654435761u + static_cast<uint64_t>(f.restarts)); };
    std::unique_ptr<Engine> engine = StartEngine(o, seedOfStart(), error);
    bool ok = engine != nullptr;
    std::deque<std::string> last;
    std::vector<PlayInput> made;
    double clock = 0.0;  // the soak's own: it goes on across restarts, where the engine's starts again
    std::string level = ok ? engine->CurrentLevelName() : std::string();
    bool arrived = true;
    while (ok && f.frames < o.frames) {
        if (engine->IsQuitRequested()) {
            // The old engine is destroyed before the new one is built; a plain assignment would
            // have both alive at once.
            engine.reset();
            ++f.restarts;
            engine = StartEngine(o, seedOfStart(), error);
            // `error` is already set; leaving the loop instead of returning lets the clean-up
            // below close the replay file and remove the hook.
            if (!engine) {
                ok = false;
                break;
            }
            level = engine->CurrentLevelName();
            arrived = true;
        }
        if (random) {
            made.clear();
            stream.Next(*engine, clock, made);
            for (PlayInput& in : made) {
                // Formatted before the input is moved into the feeder, and written before the
                // tick, so the replay file already holds the inputs of a frame that stops the run.
                const std::string line = FormatPlayInput(in);
                if (replay) std::fprintf(replay, "%s\n", line.c_str());
                last.push_back(line);
                // A sliding window: the oldest line goes once there are more than 16.
                if (last.size() > kLastInputs) last.pop_front();
                ++f.inputs;
                feeder.Add(std::move(in));
            }
        }
        // Fed before the tick so that this frame acts on them, and by the soak's clock, since the
        // engine's own time starts again at a restart.
        feeder.BeforeFrame(*engine, clock);
        engine->Tick(kStep);
        clock += kStep;
        ++f.frames;
        // The captured messages are counted and then cleared in the same frame; left in place, an
        // error would be counted again on each later frame.
        for (const ScriptMessage& message : CapturedScriptMessages())
            if (message.severity == ScriptSeverity::Error) ++f.scriptErrors;
        ClearCapturedScriptMessages();
        // A change is noticed by the level's name. `arrived` is also true after a start, so the
        // level a run begins in counts as an opening but not as a level change.
        if (engine->CurrentLevelName() != level) {
            level = engine->CurrentLevelName();
            ++f.levelChanges;
            arrived = true;
        }
        if (arrived) ++f.openings[level];
        std::string broken = engineRules.AfterFrame(*engine, arrived);
        arrived = false;
        // The game's rules are asked only when the engine's found nothing, and the first one to
        // object ends the search, so a broken frame is reported with a single reason.
        if (World* world = engine->GetWorld(); broken.empty() && world)
            for (NamedWorldInvariant& rule : gameRules)
                if (std::string what = rule.rule->Check(*world); !what.empty()) {
                    broken = rule.name + ": " + what;
                    break;
                }
        // 60 steps of 1/60 s make the first second, when start-up memory is in use; a shorter run
        // does not take this reading.
        if (f.frames == 60) f.peakKbStart = PeakResidentKb();
        if (!broken.empty()) {
            // f.frames has already been raised for this frame, hence the minus one: a rule broken
            // in the very first frame is reported as frame 0.
            f.broken = "frame " + std::to_string(f.frames - 1) + ": " + broken;
            f.brokenFrame = f.frames - 1;
            break;
        }
        // The test for a positive interval comes first, as it also keeps the modulo from dividing
        // by zero when periodic reports are off.
        if (o.reportEvery > 0 && f.frames % o.reportEvery == 0) {
            f.peakKbEnd = PeakResidentKb();
            f.peakObjects = engineRules.PeakObjects();
            f.peakLatent = engineRules.PeakLatent();
            f.peakTimers = engineRules.PeakTimers();
            PrintFigures(f, stdout);
        }
    }
    if (!random) f.inputs = 0;
    f.lastInputs.assign(last.begin(), last.end());
    f.peakObjects = engineRules.PeakObjects();
    f.peakLatent = engineRules.PeakLatent();
    f.peakTimers = engineRules.PeakTimers();
    // The engine goes before the last memory reading and while the hook is still set, so tearing
    // it down counts towards the peak and a fatal check in it is reported.
    engine.reset();
    f.peakKbEnd = PeakResidentKb();
    if (replay) {
        if (!f.broken.empty()) std::fprintf(replay, "# broken: %s\n", f.broken.c_str());
        std::fclose(replay);
    }
    SetFatalErrorHook(nullptr);
    // The sanitizer's callback stays registered, but with g_running null it returns at once
    // instead of following pointers to objects that may be gone.
    g_running = nullptr;
    g_replay = nullptr;
    g_options = nullptr;
    return ok;
}

namespace {

int Usage(const std::string& problem) {
    std::fprintf(stderr,
                 "veska --soak: %s\nusage: veska --soak [--seed N] [--frames N] [--level NAME|FILE] [--travel NAME,...] [--play FILE]\n"
                 "                   [--replay-out FILE] [--report-every N] [--log FILE]\n",
                 problem.c_str());
    return 2;
}

// Accepts a whole number of zero or more and nothing after it: "120" passes, while "", "12x" and
// "-3" are refused and leave `out` unchanged.
bool ParseCount(const char* text, int64_t& out) {
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    if (!*text || *end || value < 0) return false;
    out = value;
    return true;
}

}  // namespace

// Exit codes: 0 for a full run with no broken rule, 1 for a soak that could not run or broke a
// rule, 2 for a usage error. Reading starts at index 2, past the program name and the argument
// that chose this command.
int RunSoakCommand(int argc, char** argv) {
    SoakOptions o;
    std::string logFile;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        int64_t count = 0;
        if ((arg == "--seed" || arg == "--frames" || arg == "--report-every") && hasValue) {
            if (!ParseCount(argv[++i], count)) return Usage(arg + ": expected a whole number, got " + Quote(argv[i]));
            if (arg == "--seed") o.seed = static_cast<uint64_t>(count);
            else if (arg == "--frames") o.frames = count;
            else o.reportEvery = count;
        } else if (arg == "--level" && hasValue) o.startLevel = argv[++i];
        else if (arg == "--travel" && hasValue) {
            o.travel.clear();
            o.travel = ParseIntoArray(argv[++i], ",", true);
        } else if (arg == "--play" && hasValue) o.playFile = argv[++i];
        else if (arg == "--replay-out" && hasValue) o.replayOut = argv[++i];
        else if (arg == "--log" && hasValue) logFile = argv[++i];
        else return Usage("unknown or incomplete option " + Quote(arg));
    }
    std::FILE* log = nullptr;
    if (!logFile.empty()) {
        log = std::fopen(logFile.c_str(), "w");
        if (!log) {
            std::fprintf(stderr, "%s: cannot be written\n", logFile.c_str());
            return 1;
        }
        log::SetOutput(log);
    }
    log::SetVerbose(false);
    SoakFigures f;
    std::string error;
    const bool ok = RunSoak(o, f, error);
    // The order matters: pending log lines are flushed while the file is open, the log lets go of
    // it, and then it is closed.
    log::Flush();
    log::SetOutput(nullptr);
    if (log) std::fclose(log);
    if (!ok) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // The figures go to stdout even when a rule broke; the account of the breakage goes to stderr.
    PrintFigures(f, stdout);
    if (!f.broken.empty()) {
        PrintBroken(f, o);
        return 1;
    }
    return 0;
}

}  // namespace veska
