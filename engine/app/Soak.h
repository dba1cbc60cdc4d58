#pragma once
// The soak: `veska --soak [--seed N] [--frames N] [--level NAME|FILE] [--travel NAME,...]
// [--play FILE] [--replay-out FILE] [--report-every N]` plays the game with seeded random input
// (see SoakInput) for a number of frames at the headless step, and after every frame checks the
// engine's rules (no fatal check, no second pending delay for one (object, call-site) key, the
// object, delay and timer tables back at their size each time a level opens again) and the
// rules the game registered (WorldInvariants.h). A quit through the game's menus starts the game
// again, as a player would. Every input goes to the replay file as a play-script line as it is
// made; a broken rule ends the run with the seed, the frame, the rule and the last inputs on
// stderr, and `veska --soak --play <replay file>` runs the same frames again (the inputs come
// from the file instead of the stream), checking the same rules.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace veska {

struct SoakOptions {
    uint64_t seed = 1;
    int64_t frames = 3600;
    std::string contentDir;              // empty: the build's content folder
    std::string startLevel;              // empty: the configured start level
    std::vector<std::string> travel{"MainMenu"};  // what the random travel opens
    std::string playFile;                // inputs from this file instead of the random stream
    std::string replayOut;               // where the inputs are written; empty: nowhere
    int64_t reportEvery = 0;             // print the figures every so many frames (0: at the end only)
};

struct SoakFigures {
    int64_t frames = 0;
    int64_t inputs = 0;
    int64_t levelChanges = 0;
    int64_t restarts = 0;      // quits through the game, each followed by a fresh start
    int64_t scriptErrors = 0;  // script messages at error level (reported, not a broken rule)
    int64_t peakKbStart = 0;   // the process's peak resident memory after the first level's first second
    int64_t peakKbEnd = 0;
    size_t peakObjects = 0, peakLatent = 0, peakTimers = 0;
    std::map<std::string, int64_t> openings;  // how often each level opened
    std::string broken;        // empty: every rule held; otherwise "frame F: rule: what"
    int64_t brokenFrame = -1;
    std::vector<std::string> lastInputs;  // the last play-script lines fed, oldest first
};

// Runs the soak in this process; false with `error` when the game cannot start or the play file
// cannot be read. A broken rule is no error: it is in the figures.
bool RunSoak(const SoakOptions& options, SoakFigures& figures, std::string& error);

// argv[0] is the program, argv[1] "--soak". Returns the process exit code: 0 every rule held,
// 1 a rule broke or the game could not start, 2 a usage error.
int RunSoakCommand(int argc, char** argv);

}  // namespace veska
