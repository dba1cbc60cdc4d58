/*
 * Walks a time-ordered list of inputs with one cursor, next_, and turns each due entry into calls
 * on the engine or its viewport. BeforeFrame is the entry point: it finishes what the last frame
 * left open, asks StillWaiting about a pending wait and then passes due inputs to Apply. A wait
 * that ends well moves the times of what follows, and one that runs out moves the cursor to the
 * end.
 */
#include "engine/app/PlayInputFeeder.h"

#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/core/EventLog.h"
#include "engine/core/Format.h"
#include "engine/ui/GameViewport.h"

namespace veska {

// Once everything has been applied the list is emptied, and next_ must go back to 0 with it or the
// new input would be skipped.
void PlayInputFeeder::Add(PlayInput input) {
    if (next_ == inputs_.size() && !waiting_) {
        inputs_.clear();
        next_ = 0;
    }
    inputs_.push_back(std::move(input));
}

void PlayInputFeeder::BeforeFrame(Engine& engine, double now) {
    // Done before the wait is looked at, so a tap just before a wait is still released after one
    // frame.
    for (Name action : releaseNextFrame_) engine.InputAction(action, false);
    releaseNextFrame_.clear();
    if (lookThisFrame_) {
        engine.InputAxis("Turn", 0.f);
        engine.InputAxis("LookUp", 0.f);
        lookThisFrame_ = false;
    }
    if (waiting_ && StillWaiting(now)) return;
    // Times are compared after the shift: a wait written at 10 s whose event came at 14 s leaves
    // shift_ at 4, so an input written at 12 s is due at 16 s.
    while (next_ < inputs_.size() && inputs_[next_].time + shift_ <= now + 1e-9) {
        const PlayInput& in = inputs_[next_++];
        if (in.kind != PlayInput::Kind::Wait) {
            Apply(engine, in);
            continue;
        }
        // The capture starts here, and next_ already points behind the wait. The first check comes
        // with the next call.
        waiting_.emplace(Wait{in, ParseEventPattern(in.name), now, std::make_unique<events::Capture>()});
        return;
    }
}

bool PlayInputFeeder::StillWaiting(double now) {
    Wait& wait = *waiting_;
    const std::vector<events::Event>& seen = wait.seen->Events();
    const bool came = std::any_of(seen.begin(), seen.end(), [&](const events::Event& e) { return Matches(wait.pattern, e); });
    // Each call looks only at events recorded since the one before, so the capture stays small in
    // a long wait.
    wait.seen->Clear();
    const double waited = now - wait.since;
    // An event that arrives in the very frame the time runs out still counts as come.
    if (!came && waited < double(wait.input.x) - 1e-9) return true;
    // Moved out first, because the reset destroys the wait that holds it.
    const PlayInput in = std::move(wait.input);
    waiting_.reset();  // its capture closes before the line below is recorded
    if (!came) {
        failure_ = Printf("waited %g s for %s: it did not come", double(in.x), in.name.c_str());
        failedLine_ = in.line;
        // Drops the remaining inputs; returning true also stops this call of BeforeFrame.
        next_ = inputs_.size();
        return true;
    }
    // The rest of the file goes on from now as it would have from the wait's own time.
    shift_ = now - in.time;
    events::Record("input", Printf("waited %.1f s for %s", waited, in.name.c_str()));
    return false;
}

// Records the input before acting on it, so the log shows it ahead of the events it causes.
void PlayInputFeeder::Apply(Engine& engine, const PlayInput& in) {
    GameViewport& viewport = engine.Viewport();
    // What the player did, for the log: presses, keys, clicks and commands; not every step of a walk or look.
    switch (in.kind) {
        case PlayInput::Kind::Press:
        case PlayInput::Kind::Tap: events::Record("input", "press " + in.name); break;
        case PlayInput::Kind::KeyDown: events::Record("input", "key " + in.name); break;
        case PlayInput::Kind::Click: events::Record("input", "click " + std::to_string(int(in.x)) + " " + std::to_string(int(in.y))); break;
        case PlayInput::Kind::Console: events::Record("input", "console " + in.name); break;
        default: break;
    }
    switch (in.kind) {
        case PlayInput::Kind::Press: engine.InputAction(Name(in.name), true); break;
        case PlayInput::Kind::Release: engine.InputAction(Name(in.name), false); break;
        case PlayInput::Kind::Tap:
            engine.InputAction(Name(in.name), true);
            releaseNextFrame_.emplace_back(in.name);
            break;
        case PlayInput::Kind::KeyDown: engine.InputKey(Name(in.name), true); break;
        case PlayInput::Kind::KeyUp: engine.InputKey(Name(in.name), false); break;
        case PlayInput::Kind::Axis: engine.InputAxis(Name(in.name), in.x); break;
        case PlayInput::Kind::Move:
            // Unlike a look, a move is not followed by a zero from here; a later line has to end
            // it.
            engine.InputAxis("MoveForward", in.x);
            engine.InputAxis("MoveRight", in.y);
            break;
        case PlayInput::Kind::Look:
            engine.InputAxis("Turn", in.x);
            engine.InputAxis("LookUp", in.y);
            lookThisFrame_ = true;
            break;
        case PlayInput::Kind::Mouse: viewport.MouseMove({in.x, in.y}); break;
        case PlayInput::Kind::Click:
            // The pointer is moved first, and the button goes down and up within one frame.
            viewport.MouseMove({in.x, in.y});
            viewport.MouseButtonDown({in.x, in.y});
            viewport.MouseButtonUp({in.x, in.y});
            break;
        case PlayInput::Kind::Open: engine.OpenLevel(in.name); break;
        case PlayInput::Kind::Console: engine.ExecuteConsoleCommand(in.name); break;
        case PlayInput::Kind::Picture: pictures_.push_back(in.name); break;
        case PlayInput::Kind::Wait: break;  // BeforeFrame holds the inputs after it
    }
}

}  // namespace veska
