/*
 * Runs timers that call a function by name on an object. Each timer is identified by its object
 * and function pair or by a numeric handle, and setting a pair again replaces its timer. Tick
 * works in two passes: it first advances the timers and collects the due calls, then makes them,
 * looking each timer up by handle. The split matters because a called function may add or remove
 * timers, which changes the vector being walked.
 */
#include "engine/world/TimerManager.h"

#include <algorithm>
#include <cmath>

#include "engine/object/Function.h"

namespace veska {

namespace {
// A period that is a whole number of frame steps fires on that step despite float rounding of the steps.
constexpr double kTolerance = 1e-5;
}

// The pointer refers into timers_, so it must not be kept across anything that adds or erases
// timers.
TimerManager::Timer* TimerManager::Find(int32_t handle) {
    for (Timer& t : timers_)
        if (t.handle == handle) return &t;
    return nullptr;
}

// Shares the search above; the cast is sound because that search changes nothing.
const TimerManager::Timer* TimerManager::Find(int32_t handle) const { return const_cast<TimerManager*>(this)->Find(handle); }

// Clearing comes first, so a time of zero or less cancels an existing timer, and a pair never has
// two entries.
TimerHandle TimerManager::SetTimerByFunctionName(Object* object, Name function, float time, bool looping, uint64_t frame) {
    ClearTimer(object, function);
    if (!object || time <= 0.f) return {};
    // A reset timer gets a new number, so handles to the replaced one no longer find anything.
    const int32_t handle = nextHandle_++;
    timers_.push_back({handle, ObjectHandle(object), function, time, looping, false, 0.0, frame});
    return {handle};
}

void TimerManager::ClearTimer(Object* object, Name function) {
    std::erase_if(timers_, [&](const Timer& t) { return t.object.Get() == object && t.function == function; });
}

void TimerManager::ClearTimer(TimerHandle& handle) {
    std::erase_if(timers_, [&](const Timer& t) { return t.handle == handle.Handle; });
    handle.Invalidate();
}

// Pausing keeps the elapsed time, because Tick skips paused timers without adding to it.
void TimerManager::PauseTimer(TimerHandle handle, bool paused) {
    if (Timer* t = Find(handle.Handle)) t->paused = paused;
}

TimerHandle TimerManager::FindTimer(const Object* object, Name function) const {
    for (const Timer& t : timers_)
        if (t.object.Get() == object && t.function == function) return {t.handle};
    return {};
}

bool TimerManager::IsTimerActive(const Object* object, Name function) const { return IsTimerActive(FindTimer(object, function)); }

// A timer whose object is gone is already inactive, although TimerExists still finds it until the
// next Tick removes it.
bool TimerManager::IsTimerActive(TimerHandle handle) const {
    const Timer* t = Find(handle.Handle);
    return t && !t->paused && t->object.Get();
}

bool TimerManager::TimerExists(TimerHandle handle) const { return Find(handle.Handle) != nullptr; }

// Gives -1 when the handle finds no timer.
float TimerManager::GetTimerRemaining(TimerHandle handle) const {
    const Timer* t = Find(handle.Handle);
    return t ? static_cast<float>(t->rate - t->elapsed) : -1.f;
}

float TimerManager::GetTimerElapsed(TimerHandle handle) const {
    const Timer* t = Find(handle.Handle);
    return t ? static_cast<float>(t->elapsed) : -1.f;
}

void TimerManager::ClearAllTimersForObject(const Object* object) {
    std::erase_if(timers_, [&](const Timer& t) { return t.object.Get() == object; });
}

void TimerManager::Tick(float deltaSeconds, uint64_t frame) {
    std::erase_if(timers_, [](const Timer& t) { return t.object.Get() == nullptr; });
    struct Call {
        int32_t handle;
        int count;
    };
    std::vector<Call> calls;
    for (Timer& t : timers_) {
        // A timer set in frame 10 first advances in the tick of frame 11, so it is not charged for
        // time before it existed.
        if (t.paused || t.startFrame >= frame) continue;
        t.elapsed += deltaSeconds;
        if (t.elapsed + kTolerance < t.rate) continue;
        int count = 1;
        if (t.looping) {
            // A long step owes several calls: a rate of 0.1 with 0.35 elapsed gives 3 calls and
            // leaves 0.05 for the next period.
            count = std::max(1, static_cast<int>(std::floor((t.elapsed + kTolerance) / t.rate)));
            // A period accepted through the tolerance may be slightly short, which would leave a
            // negative remainder; the clamp makes it zero.
            t.elapsed = std::max(0.0, t.elapsed - t.rate * count);
        }
        calls.push_back({t.handle, count});
    }
    for (const Call& c : calls) {
        for (int i = 0; i < c.count; ++i) {
            Timer* t = Find(c.handle);  // the handler may clear or reset its timer
            if (!t) break;
            Object* object = t->object.Get();
            // Copied because the erase below can invalidate t.
            const Name function = t->function;
            // A one-shot timer is removed before its call, so the handler can set the same
            // function again without the new timer being erased afterwards.
            if (!t->looping) std::erase_if(timers_, [&](const Timer& x) { return x.handle == c.handle; });
            // An earlier call in this tick may have ended the object's life.
            if (!object) break;
            if (Function* fn = object->FindFunction(function)) {
                ParamBlock params(*fn);
                object->ProcessEvent(fn, params);
            } else {
                object->CallFunctionByName(function);  // reports the missing function
            }
        }
    }
}

}  // namespace veska
