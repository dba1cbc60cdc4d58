#pragma once
// Timers by function name: a timer calls a function of its object after its period, once or
// looping. Setting a timer for the same object and function again restarts it (the next call
// comes a full period later); a period of zero or less clears it. Like delays, a timer is first
// counted on the frame after it was set. A looping timer that falls several periods behind calls
// once per lapsed period.
#include <cstdint>
#include <vector>

#include "engine/world/WorldTypes.h"

namespace veska {

class TimerManager {
public:
    TimerHandle SetTimerByFunctionName(Object* object, Name function, float time, bool looping, uint64_t frame);
    void ClearTimer(Object* object, Name function);
    void ClearTimer(TimerHandle& handle);
    void PauseTimer(TimerHandle handle, bool paused);
    bool IsTimerActive(const Object* object, Name function) const;
    bool IsTimerActive(TimerHandle handle) const;
    bool TimerExists(TimerHandle handle) const;
    // Seconds left before the next call, and seconds since the last one; -1 for no timer.
    float GetTimerRemaining(TimerHandle handle) const;
    float GetTimerElapsed(TimerHandle handle) const;
    TimerHandle FindTimer(const Object* object, Name function) const;
    void ClearAllTimersForObject(const Object* object);
    void Tick(float deltaSeconds, uint64_t frame);
    size_t Count() const { return timers_.size(); }

private:
    struct Timer {
        int32_t handle;
        ObjectHandle object;
        Name function;
        float rate;
        bool looping;
        bool paused;
        double elapsed;
        uint64_t startFrame;
    };
    Timer* Find(int32_t handle);
    const Timer* Find(int32_t handle) const;
    std::vector<Timer> timers_;
    int32_t nextHandle_ = 1;
};

}  // namespace veska
