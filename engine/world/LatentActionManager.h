#pragma once
// Latent actions (delays) keyed by (callback object, call-site UUID). A second start while one is
// pending does nothing: the pending delay keeps its remaining time and resumes once. A delay is
// first counted on the frame after the one it started in, and ends on the first frame its
// remaining time reaches zero or below; it then calls its ExecutionFunction on the callback
// target with the linkage as the single int32 parameter "EntryPoint". Actions whose callback
// object is gone are dropped. Due actions resume in the order they were started.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/world/WorldTypes.h"

namespace veska {

class LatentActionManager {
public:
    // Starts a delay unless one is pending for the same target and UUID; true when it started.
    bool AddDelay(float duration, const LatentActionInfo& info, uint64_t frame);
    // A retriggerable delay restarts its remaining time when started again while pending.
    bool AddRetriggerableDelay(float duration, const LatentActionInfo& info, uint64_t frame);
    // Counts every action down by deltaSeconds (except those started in this frame) and resumes
    // those that are due.
    void Tick(float deltaSeconds, uint64_t frame);
    void RemoveActionsForObject(const Object* object);
    void Clear() { actions_.clear(); }

    bool IsPending(const Object* target, int32_t uuid) const;
    // Remaining time of a pending action; -1 when none.
    float GetRemaining(const Object* target, int32_t uuid) const;
    size_t Count() const { return actions_.size(); }
    // A (target, UUID) with more than one pending action, as "<target path> uuid <n>"; empty when
    // every key is unique, as AddDelay promises (the soak checks it every frame).
    std::string DuplicateKey() const;

private:
    struct Action {
        ObjectHandle target;
        int32_t uuid;
        Name function;
        int32_t linkage;
        float remaining;
        uint64_t startFrame;
        uint64_t sequence;
    };
    Action* Find(const Object* target, int32_t uuid);
    const Action* Find(const Object* target, int32_t uuid) const;
    std::vector<Action> actions_;
    uint64_t nextSequence_ = 0;
};

}  // namespace veska
