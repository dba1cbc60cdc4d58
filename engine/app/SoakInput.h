#pragma once
// The soak's random player: each frame it may add inputs, as play-script lines would, from one
// activity at a time drawn from a seeded stream: walking, looking round, aiming at a point of an
// in-world screen in the level (a button, or anywhere on it) and pressing Interact, moving the
// pointer to a button of the screen-space widgets (or anywhere) and clicking, tapping Pause and
// tapping it again later, the cheat keys, travel to one of the given levels, and standing still.
// What it aims at is read from the running game (screens, buttons, the player's view), so the same
// seed gives the same inputs only on the same game; the soak records them as a play file.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/app/PlayScript.h"

namespace veska {

class Engine;

class SoakInput {
public:
    SoakInput(uint64_t seed, std::vector<std::string> travelLevels) : rng_(seed), travel_(std::move(travelLevels)) {}
    // The inputs for the frame about to run, stamped with `now`.
    void Next(Engine& engine, double now, std::vector<PlayInput>& out);

private:
    enum class Activity : uint8_t { Idle, Walk, Look, AimAndInteract, ScreenClick, Pause, Cheat, Travel, Count };
    void Begin(Engine& engine, std::vector<PlayInput>& out);
    float Uniform(float lo, float hi);
    int Frames(int lo, int hi);
    bool AimAtScreen(Engine& engine, PlayInput& look);
    bool PickScreenPoint(Engine& engine, float& x, float& y);

    std::mt19937_64 rng_;
    std::vector<std::string> travel_;
    double now_ = 0.0;
    Activity activity_ = Activity::Idle;
    int left_ = 0;          // frames the activity still runs
    int step_ = 0;          // frames since it began
    float pointX_ = 0.f, pointY_ = 0.f;
    bool walking_ = false;  // a move was set and not yet cleared
};

}  // namespace veska
