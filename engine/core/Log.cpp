/*
 * Writes log lines to the chosen file or stderr and folds runs of identical lines. Write holds
 * back a repeated line; the count comes out when a different line arrives, the output changes or
 * Flush is called.
 */
#include "engine/core/Log.h"

#include "engine/core/RepeatFolder.h"

namespace veska::log {
namespace {
struct LogState {
    std::FILE* out = nullptr;
    bool verbose = false;
    RepeatFolder repeats;
};
LogState& State() {
    static LogState state;
    return state;
}
const char* LevelText(Level level) {
    switch (level) {
        case Level::Info: return "Info";
        case Level::Warning: return "Warning";
        case Level::Error: return "Error";
        case Level::Fatal: return "Fatal";
    }
    return "";
}
std::FILE* Out() { return State().out ? State().out : stderr; }
void FlushRepeats() {
    LogState& s = State();
    if (const int n = s.repeats.TakeRepeats()) std::fprintf(Out(), "%s ... repeated %d times\n", s.repeats.Last().c_str(), n);
}
}  // namespace

void Write(Level level, const std::string& category, const std::string& message) {
    LogState& s = State();
    // Tested before the repeat check, so a silenced Info line does not break up a run of equal
    // warnings.
    if (level == Level::Info && !s.verbose) return;
    std::string line = category + ": " + LevelText(level) + ": " + message;
    if (s.repeats.Repeat(line)) return;
    FlushRepeats();
    s.repeats.Start(line);
    std::fprintf(Out(), "%s\n", line.c_str());
}

void Info(const std::string& category, const std::string& message) { Write(Level::Info, category, message); }
void SetOutput(std::FILE* file) {
    // The pending count belongs to the old output, so it is written before the switch and the old
    // file must still be open here.
    FlushRepeats();
    State().out = file;
}
void SetVerbose(bool verbose) { State().verbose = verbose; }
void Flush() {
    FlushRepeats();
    State().repeats.Clear();
    std::fflush(Out());
}

}  // namespace veska::log
