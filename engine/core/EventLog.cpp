#include "engine/core/EventLog.h"

#include <cstdio>

namespace veska::events {
namespace {
struct State {
    double time = 0.0;
    std::vector<Event> recorded;
    Sink sink = nullptr;
};
State& GetState() {
    static State state;
    return state;
}
}  // namespace

void Record(const std::string& category, const std::string& text) {
    State& s = GetState();
    s.recorded.push_back({s.time, category, text});
    if (s.sink) s.sink(s.recorded.back());
}

void SetTime(double seconds) { GetState().time = seconds; }
double Time() { return GetState().time; }
const std::vector<Event>& Recorded() { return GetState().recorded; }
void Clear() { GetState().recorded.clear(); }
void SetSink(Sink sink) { GetState().sink = sink; }

std::string Format(const Event& event) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "[%8.3f] ", event.time);
    return stamp + event.category + ": " + event.text;
}

bool WasRecorded(const std::string& category, const std::string& text) {
    for (const Event& e : GetState().recorded)
        if (e.category == category && e.text == text) return true;
    return false;
}

}  // namespace veska::events
