#pragma once
// Feeds a play script's inputs into the engine at their times: called once before each frame, it
// releases last frame's taps, ends last frame's looks, then applies every input that is due. A wait
// holds back the inputs after it until its event is recorded, and shifts their times by the wait.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/app/PlayScript.h"
#include "engine/core/Name.h"

namespace veska {

class PlayInputFeeder {
public:
    explicit PlayInputFeeder(std::vector<PlayInput> inputs = {}) : inputs_(std::move(inputs)) {}
    void BeforeFrame(Engine& engine) { BeforeFrame(engine, engine.TimeSeconds()); }
    // The same on a clock of the caller's (the soak's, which goes on across engine restarts).
    void BeforeFrame(Engine& engine, double now);
    // Appends an input made during the run, due at or after the last one (the soak's random
    // inputs); inputs already applied are dropped, so a long run keeps none.
    void Add(PlayInput input);
    bool Done() const { return next_ >= inputs_.size() && !waiting_; }
    // "waited 90 s for sound: play ...: it did not come" once a wait has run out (the inputs
    // after it are dropped), and the wait's line; empty while all goes well.
    const std::string& Failure() const { return failure_; }
    int FailedLine() const { return failedLine_; }
    // The names of the "picture" lines applied since the last call, in order.
    std::vector<std::string> TakePictures() { return std::exchange(pictures_, {}); }

private:
    void Apply(Engine& engine, const PlayInput& input);
    // True while the wait goes on: its event has not come and its time has not run out.
    bool StillWaiting(double now);

    struct Wait {
        PlayInput input;
        EventPattern pattern;
        double since = 0.0;
        std::unique_ptr<events::Capture> seen;  // the events since the wait began
    };

    std::vector<PlayInput> inputs_;
    size_t next_ = 0;
    double shift_ = 0.0;  // what the waits so far have added to every later input's time
    std::optional<Wait> waiting_;
    std::string failure_;
    int failedLine_ = 0;
    std::vector<std::string> pictures_;
    std::vector<Name> releaseNextFrame_;
    bool lookThisFrame_ = false;
};

}  // namespace veska
