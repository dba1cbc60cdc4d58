#pragma once
// The engine's own rules for the soak, checked after every frame: no ensure failed, no second
// pending delay for one (object, call-site) key in either latent-action manager, and each time a
// level opens again the object, delay and timer tables are back within a few entries of the size
// they had on its first two visits (travel frees what a level made). Objects are counted without
// the types and the templates a class makes on first use, which stay for the run.
#include <cstddef>
#include <map>
#include <string>

namespace veska {

class Engine;

class SoakRules {
public:
    // Entries a table may hold beyond its size at a level's first two openings (what a game
    // instance may keep for a while, such as a settings object).
    static constexpr size_t kSlack = 32;

    // Call after each frame; `arrived` when the frame opened a level (travel or a fresh start).
    // Empty while the rules hold; otherwise "rule: what".
    std::string AfterFrame(Engine& engine, bool arrived);
    size_t PeakObjects() const { return peakObjects_; }
    size_t PeakLatent() const { return peakLatent_; }
    size_t PeakTimers() const { return peakTimers_; }

private:
    struct Tables {
        size_t objects = 0, latent = 0, timers = 0;
        int visits = 0;
        std::map<std::string, int> byClass;  // at the opening with the most objects
    };
    std::map<std::string, Tables> atArrival_;
    int ensures_ = -1;
    size_t peakObjects_ = 0, peakLatent_ = 0, peakTimers_ = 0;
};

}  // namespace veska
