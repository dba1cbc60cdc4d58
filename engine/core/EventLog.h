#pragma once
// The event log: what happened in a run, one line per event ("level MainMenu opened", "sound
// VE_SFX_ButtonPress_Cue"), stamped with the run's clock. Headless runs print it; tests read the
// recorded list. Every subsystem records its own events here (levels, sounds, widgets, texts,
// script messages, level-script calls); nothing in the game reads it back.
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

const std::vector<Event>& Recorded();
void Clear();
// Each recorded event is also handed to the sink as it happens (the headless front-end prints it).
using Sink = void (*)(const Event& event);
void SetSink(Sink sink);
// "[  1.250] sound: VE_SFX_ButtonPress_Cue"
std::string Format(const Event& event);
// True when an event of this category with exactly this text was recorded.
bool WasRecorded(const std::string& category, const std::string& text);

}  // namespace veska::events
