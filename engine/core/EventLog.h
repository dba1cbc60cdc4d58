#pragma once
// The event log: what happened in a run, one line per event ("level MainMenu opened", "sound
// VE_SFX_ButtonPress_Cue"), stamped with the run's clock. Every subsystem records its own events
// here (levels, sounds, widgets, texts, script messages, level-script calls); nothing in the game
// reads it back. Events stream: each goes to the sink (the headless front-end prints it) and to
// every open Capture as it happens, and the log itself keeps none, so a run of any length costs
// no memory here.
#include <string>
#include <vector>

namespace veska::events {

struct Event {
    double time = 0.0;     // seconds of game time since the run began
    std::string category;  // "level", "sound", "widget", "text", "script", "call", ...
    std::string text;
};

void Record(const std::string& category, const std::string& text);
// The clock that stamps events; the engine loop advances it once per frame.
void SetTime(double seconds);
double Time();

// Each event is handed to the sink as it is recorded.
using Sink = void (*)(const Event& event);
void SetSink(Sink sink);
// "[  1.250] sound: VE_SFX_ButtonPress_Cue"
std::string Format(const Event& event);

// Keeps the events recorded while it is open (tests read what a piece of code logged). Captures
// may nest; each sees every event of its lifetime.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    const std::vector<Event>& Events() const { return events_; }
    // True when an event of this category with exactly this text was captured.
    bool Contains(const std::string& category, const std::string& text) const;
    void Clear() { events_.clear(); }

private:
    friend void Record(const std::string& category, const std::string& text);
    std::vector<Event> events_;
};

}  // namespace veska::events
