#include "engine/app/PlayInputFeeder.h"

#include "engine/app/Engine.h"
#include "engine/core/EventLog.h"
#include "engine/ui/GameViewport.h"

namespace veska {

void PlayInputFeeder::Add(PlayInput input) {
    if (next_ == inputs_.size()) {
        inputs_.clear();
        next_ = 0;
    }
    inputs_.push_back(std::move(input));
}

void PlayInputFeeder::BeforeFrame(Engine& engine, double now) {
    for (Name action : releaseNextFrame_) engine.InputAction(action, false);
    releaseNextFrame_.clear();
    if (lookThisFrame_) {
        engine.InputAxis("Turn", 0.f);
        engine.InputAxis("LookUp", 0.f);
        lookThisFrame_ = false;
    }
    while (next_ < inputs_.size() && inputs_[next_].time <= now + 1e-9) Apply(engine, inputs_[next_++]);
}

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
            viewport.MouseMove({in.x, in.y});
            viewport.MouseButtonDown({in.x, in.y});
            viewport.MouseButtonUp({in.x, in.y});
            break;
        case PlayInput::Kind::Open: engine.OpenLevel(in.name); break;
        case PlayInput::Kind::Console: engine.ExecuteConsoleCommand(in.name); break;
    }
}

}  // namespace veska
