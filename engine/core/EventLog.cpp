/*
 * Stamps each event with the current time, hands it to the sink if one is set, then copies it into
 * every open capture. SetTime must run before Record for the stamp to be current.
 */
#include "engine/core/EventLog.h"

#include <algorithm>
#include <cstdio>

namespace veska::events {
namespace {
struct State {
    double time = 0.0;
    Sink sink = nullptr;
    // Not owned: a Capture adds itself when constructed and takes itself out when destroyed, so no
    // pointer here outlives its object.
    std::vector<Capture*> captures;
};
State& GetState() {
    static State state;
    return state;
}
}  // namespace

void Record(const std::string& category, const std::string& text) {
    State& s = GetState();
    const Event event{s.time, category, text};
    if (s.sink) s.sink(event);
    for (Capture* c : s.captures) c->events_.push_back(event);
}

void SetTime(double seconds) { GetState().time = seconds; }
double Time() { return GetState().time; }
void SetSink(Sink sink) { GetState().sink = sink; }

std::string Format(const Event& event) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "[%8.3f] ", event.time);
    return stamp + event.category + ": " + event.text;
}

Capture::Capture() { GetState().captures.push_back(this); }
// Removes by address, so captures may close in any order.
Capture::~Capture() { std::erase(GetState().captures, this); }

bool Capture::Contains(const std::string& category, const std::string& text) const {
    return std::any_of(events_.begin(), events_.end(), [&](const Event& e) { return e.category == category && e.text == text; });
}

}  // namespace veska::events
