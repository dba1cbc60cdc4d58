#pragma once
// A play script: timed inputs for a headless run, one per line, "<seconds> <what> <arguments>".
// Lines starting with "#" are comments.
//   0.5 press Interact        0.6 release Interact       1.0 tap Pause   (press, release next frame)
//   1.0 key E down            1.1 key E up               (through the input map, and as a key)
//   2.0 axis MoveForward 1    (held until set again)     2.0 move 1 0     (MoveForward, MoveRight)
//   3.0 look 5 -2             (Turn and LookUp for one frame)
//   4.0 mouse 960 540         4.1 click 960 540          (viewport pointer, window pixels)
//   5.0 console r.DefaultFeature.MotionBlur 0
//   6.0 open MainMenu         (travel at the end of the frame, as the game's own travel does)
//   7.0 wait 90 sound: play /Game/Audio/Off.Off
//                             from 7.0 on, wait until an event matches (see below; it must come
//                             after the wait began), at most 90 s; every later time in the file is
//                             shifted by the wait: a line at 7.5 comes 0.5 s after the event. The
//                             log records "input: waited 12.3 s for ...". A wait that runs out
//                             stops the inputs and ends a headless run with exit code 3 and
//                             "file:line: waited 90 s for ...: it did not come".
//   8.0 picture shop@Console  (with --milestones: a PNG of the viewport, numbered in order with the
//                             milestones; with an "@", the in-world screen of the actor after it
//                             beside it, as for a milestone)
// Lines without a time say what a playthrough watches for in the event log (an event matches when
// its category is the one named and its text contains the rest of the line):
//   end level: opened Credits        the run has reached its ending (the headless exit code says so)
//   milestone shop page: UpgradeTerminal_UI_C.Menus 2
//                                     a PNG of the viewport named after the milestone, the first time
//   milestone refused@Uniforms sound: play /Game/Assets/Audio/SFX/VE_SFX_UserInterface_NotEnough
//                                     the same, and beside it (NAME-screen.png) the in-world screen
//                                     of the actor after the "@" at its draw size
//   account page                      events of this kind make the readable account ("account sound VO_")
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/EventLog.h"

namespace veska {

struct EventPattern {
    std::string category;
    std::string contains;  // empty: every event of the category
    std::string name;      // milestones: the picture's name
};

// "level: opened Credits" or "page" -> the category and what its text must contain.
EventPattern ParseEventPattern(std::string text);
bool Matches(const EventPattern& pattern, const events::Event& event);

// What a playthrough watches for; empty when the play file names nothing.
struct PlayGoals {
    std::vector<EventPattern> account;
    std::vector<EventPattern> milestones;
    std::vector<EventPattern> endings;  // any one ends the run, met
};

struct PlayInput {
    double time = 0.0;
    enum class Kind : uint8_t { Press, Release, Tap, KeyDown, KeyUp, Axis, Move, Look, Mouse, Click, Open, Console, Wait, Picture } kind = Kind::Press;
    std::string name;  // action, key, axis, console command, the event a wait waits for, a picture's name
    float x = 0.f, y = 0.f;  // a wait's longest time in x
    int line = 0;
};

// Reads a play script; false with `file:line: message` for the first bad line.
// `goals` (optional) receives the end, milestone and account lines.
bool ReadPlayScript(const std::string& path, std::vector<PlayInput>& inputs, std::string& error, PlayGoals* goals = nullptr);
bool ParsePlayScript(const std::string& text, const std::string& file, std::vector<PlayInput>& inputs, std::string& error, PlayGoals* goals = nullptr);
// One line of a play script that reads back as the same input: times to the last bit of a double,
// values to the last bit of a float (the soak's replay files rely on it).
std::string FormatPlayInput(const PlayInput& input);

}  // namespace veska
