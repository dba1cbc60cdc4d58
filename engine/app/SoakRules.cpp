/*
 * Tests one frame at a time and returns the first broken rule as text, or an empty string. Failed
 * ensures come first, then duplicate delays, then table sizes, which are compared only on frames
 * that opened a level. A level's first two openings raise its stored limits; from the third on the
 * limits stay fixed and sizes are tested against them. The limits and peaks live in the object, so
 * one instance has to see the whole run.
 */
#include "engine/app/SoakRules.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/Check.h"
#include "engine/core/Format.h"
#include "engine/object/Object.h"
#include "engine/world/World.h"

namespace veska {

std::string SoakRules::AfterFrame(Engine& engine, bool arrived) {
    // The first call takes the current count as its baseline, so ensures that failed before it are
    // not reported.
    if (ensures_ < 0) ensures_ = EnsureReportCount();
    if (EnsureReportCount() != ensures_) {
        ensures_ = EnsureReportCount();
        return "no ensure fails: " + LastEnsureMessage();
    }
    World* world = engine.GetWorld();
    if (!world) return {};
    for (LatentOwner owner : {LatentOwner::World, LatentOwner::Widget})
        if (const std::string key = world->GetLatentActionManager(owner).DuplicateKey(); !key.empty())
            return "one pending delay per call site: two for " + key;
    Tables now{static_cast<size_t>(LiveObjectCount()), world->GetLatentActionManager(LatentOwner::World).Count() +
                         world->GetLatentActionManager(LatentOwner::Widget).Count(), world->GetTimerManager().Count(), 0, {}};
    peakObjects_ = std::max(peakObjects_, now.objects);
    peakLatent_ = std::max(peakLatent_, now.latent);
    peakTimers_ = std::max(peakTimers_, now.timers);
    if (!arrived) return {};
    std::map<std::string, int> byClass = LiveInstancesByClass();
    // The count by class replaces the live count, which has already gone into the peaks.
    now.objects = 0;
    for (const auto& entry : byClass) now.objects += static_cast<size_t>(entry.second);
    Tables& seen = atArrival_[engine.CurrentLevelName()];
    if (seen.visits++ < 2) {
        // Has to run before the next line raises the maximum, or the comparison could never be
        // true.
        if (now.objects > seen.objects) seen.byClass = byClass;
        seen.objects = std::max(seen.objects, now.objects);
        seen.latent = std::max(seen.latent, now.latent);
        seen.timers = std::max(seen.timers, now.timers);
        return {};
    }
    const auto grew = [&](const char* table, size_t before, size_t after) {
        return Printf("tables do not grow across travel: %s %s at opening %d holds %zu, at most %zu before", engine.CurrentLevelName().c_str(),
                      table, seen.visits, after, before);
    };
    // Slow growth is caught too, as the limit stays put: from 500, ten more per opening passes at
    // 510, 520 and 530 and breaks at 540, above 532.
    if (now.objects > seen.objects + kSlack) {
        // Name the classes that gained the most, so that the report says what was left behind.
        std::vector<std::pair<int, std::string>> gained;
        for (const auto& [name, count] : byClass)
            if (const auto it = seen.byClass.find(name); count > (it == seen.byClass.end() ? 0 : it->second))
                gained.emplace_back(count - (it == seen.byClass.end() ? 0 : it->second), name);
        // Reverse iterators put the largest gain first.
        std::sort(gained.rbegin(), gained.rend());
        std::string most;
        for (size_t i = 0; i < gained.size() && i < 6; ++i) most += Printf("%s%s +%d", i ? ", " : "", gained[i].second.c_str(), gained[i].first);
        return grew("objects", seen.objects, now.objects) + " (" + most + ")";
    }
    if (now.latent > seen.latent + kSlack) return grew("delays", seen.latent, now.latent);
    if (now.timers > seen.timers + kSlack) return grew("timers", seen.timers, now.timers);
    return {};
}

}  // namespace veska
