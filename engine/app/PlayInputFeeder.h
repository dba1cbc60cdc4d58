#pragma once
// Feeds a play script's inputs into the engine at their times: called once before each frame, it
// releases last frame's taps, ends last frame's looks, then applies every input that is due.
#include <vector>

#include "engine/app/PlayScript.h"
#include "engine/core/Name.h"

namespace veska {

class Engine;

class PlayInputFeeder {
public:
    explicit PlayInputFeeder(std::vector<PlayInput> inputs) : inputs_(std::move(inputs)) {}
    void BeforeFrame(Engine& engine);
    bool Done() const { return next_ >= inputs_.size(); }

private:
    void Apply(Engine& engine, const PlayInput& input);

    std::vector<PlayInput> inputs_;
    size_t next_ = 0;
    std::vector<Name> releaseNextFrame_;
    bool lookThisFrame_ = false;
};

}  // namespace veska
