#pragma once
// The event log as printed lines. A script message or a debug line repeated event after event (a
// warning every frame, a trace that stays put) prints once, then as one "... repeated N times"
// line, stamped with the last repeat's time, when something else happens or the run ends, as the
// log does.
#include <functional>
#include <string>

#include "engine/core/EventLog.h"
#include "engine/core/RepeatFolder.h"

namespace veska {

class EventPrinter {
public:
    explicit EventPrinter(std::function<void(const std::string& line)> write) : write_(std::move(write)) {}
    void Print(const events::Event& event);
    // Prints the repeats still folded.
    void Flush();

private:
    void WriteRepeats();
    std::function<void(const std::string&)> write_;
    RepeatFolder repeats_;
    events::Event last_;
};

}  // namespace veska
