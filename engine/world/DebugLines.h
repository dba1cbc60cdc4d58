#pragma once
// Debug lines of a world: what traces and scripts ask to be drawn, kept as a list that a renderer
// reads after the frame (the headless run draws nothing and records each line in the event log as
// "debug: line {start} -> {end} {colour}"). A one-frame line lasts until the next frame begins, a
// timed one until its time has passed, a persistent one until the world ends.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/object/Enum.h"

namespace veska {

// How a trace draws itself.
enum class EDrawDebugTrace : uint8_t { None = 0, ForOneFrame = 1, ForDuration = 2, Persistent = 3 };
Enum* StaticEnumOf(EDrawDebugTrace);

struct DebugLine {
    Vector start, end;
    LinearColor color;
    float thickness = 0.f;
};

class DebugLineList {
public:
    // `lifetime` is EDrawDebugTrace's ForOneFrame, ForDuration (for `duration` seconds of game
    // time from `now`) or Persistent; None draws nothing.
    void Add(const DebugLine& line, EDrawDebugTrace lifetime, float duration, double now);
    // Called as a frame begins: the one-frame lines go, and the timed ones whose time is up.
    void BeginFrame(double now);
    const std::vector<DebugLine>& Lines() const { return lines_; }

private:
    // The text of the last line logged and what it shows: a trace drawn each frame from a still
    // source gives the same line frame after frame, and formatting its nine numbers cost more
    // than the trace.
    struct LoggedLine {
        Vector start, end;
        LinearColor color;
    };
    LoggedLine lastLogged_;
    std::string lastText_;  // empty: nothing logged yet
    std::vector<DebugLine> lines_;
    std::vector<double> expiry_;  // per line: game time it goes at; -1 next frame, +inf never
};

}  // namespace veska
