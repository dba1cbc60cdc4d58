#pragma once
// Feeds a play script's inputs into the engine at their times: called once before each frame, it
// releases last frame's taps, ends last frame's looks, then applies every input that is due.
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
    bool Done() const { return next_ >= inputs_.size(); }

private:
    void Apply(Engine& engine, const PlayInput& input);

    std::vector<PlayInput> inputs_;
    size_t next_ = 0;
    std::vector<Name> releaseNextFrame_;
    bool lookThisFrame_ = false;
};

}  // namespace veska
