/*
 * Holds delays that are waiting to resume a function on their target object. An action is
 * identified by target and UUID, and both ways of adding look for a pending one first. Tick counts
 * the actions down, takes out those that are due, and calls each one's function with the stored
 * linkage as its entry point.
 */
#include "engine/world/LatentActionManager.h"

#include <algorithm>

#include "engine/object/Function.h"

namespace veska {

LatentActionManager::Action* LatentActionManager::Find(const Object* target, int32_t uuid) {
    for (Action& a : actions_)
        if (a.uuid == uuid && a.target.Get() == target) return &a;
    return nullptr;
}

const LatentActionManager::Action* LatentActionManager::Find(const Object* target, int32_t uuid) const {
    return const_cast<LatentActionManager*>(this)->Find(target, uuid);
}

// A second call while the delay is pending returns false and leaves its remaining time alone.
bool LatentActionManager::AddDelay(float duration, const LatentActionInfo& info, uint64_t frame) {
    Object* target = info.CallbackTarget.Get();
    if (!target || Find(target, info.UUID)) return false;
    actions_.push_back({ObjectHandle(target), info.UUID, info.ExecutionFunction, info.Linkage, duration, frame, nextSequence_++});
    return true;
}

bool LatentActionManager::AddRetriggerableDelay(float duration, const LatentActionInfo& info, uint64_t frame) {
    Object* target = info.CallbackTarget.Get();
    if (!target) return false;
    if (Action* pending = Find(target, info.UUID)) {
        // Restarts the countdown: a 2 second delay with 0.5 left goes back to 2. False here means
        // that no new action was added, not that the call failed.
        pending->remaining = duration;
        pending->startFrame = frame;
        return false;
    }
    actions_.push_back({ObjectHandle(target), info.UUID, info.ExecutionFunction, info.Linkage, duration, frame, nextSequence_++});
    return true;
}

void LatentActionManager::Tick(float deltaSeconds, uint64_t frame) {
    std::erase_if(actions_, [](const Action& a) { return a.target.Get() == nullptr; });
    // Holds copies, because a resumed function may add or remove actions and so move the elements
    // of actions_.
    std::vector<Action> due;
    for (Action& a : actions_) {
        // An action added in frame 10 is first counted down in frame 11, so time from before it
        // started is not charged to it. A delay of 0 thus resumes on the next frame's tick.
        if (a.startFrame >= frame) continue;
        a.remaining -= deltaSeconds;
        if (a.remaining <= 0.f) due.push_back(a);
    }
    std::erase_if(actions_, [&](const Action& a) {
        // The sequence number is unique to each action, unlike the UUID, which different targets
        // may share.
        return std::any_of(due.begin(), due.end(), [&](const Action& d) { return d.sequence == a.sequence; });
    });
    // Removed before resuming, so a resume may start the same delay again.
    for (const Action& a : due) {
        // Looked up again, since a function resumed earlier in this loop may have destroyed this
        // target.
        Object* target = a.target.Get();
        if (!target) continue;
        Function* fn = target->FindFunction(a.function);
        if (!fn) {
            target->CallFunctionByName(a.function);  // reports the missing function
            continue;
        }
        ParamBlock params(*fn);
        params.Set("EntryPoint", a.linkage);
        target->ProcessEvent(fn, params);
    }
}

void LatentActionManager::RemoveActionsForObject(const Object* object) {
    std::erase_if(actions_, [&](const Action& a) { return a.target.Get() == object; });
}

bool LatentActionManager::IsPending(const Object* target, int32_t uuid) const { return Find(target, uuid) != nullptr; }

float LatentActionManager::GetRemaining(const Object* target, int32_t uuid) const {
    const Action* a = Find(target, uuid);
    // -1 means that nothing is pending.
    return a ? a->remaining : -1.f;
}

std::string LatentActionManager::DuplicateKey() const {
    // Checks the rule both add methods keep, comparing each pair once; an empty string means no
    // duplicate was found.
    for (size_t i = 0; i < actions_.size(); ++i)
        for (size_t j = i + 1; j < actions_.size(); ++j)
            if (actions_[i].uuid == actions_[j].uuid && actions_[i].target == actions_[j].target) {
                const Object* target = actions_[i].target.Get();
                return (target ? target->GetPathName() : std::string("(gone)")) + " uuid " + std::to_string(actions_[i].uuid);
            }
    return {};
}

}  // namespace veska
