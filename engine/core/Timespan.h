#pragma once
// Time spans as the script library makes and breaks them: a count of 100-nanosecond ticks.
#include <cstdint>

namespace veska {

struct Timespan {
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 1'000 * kTicksPerMillisecond;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    int64_t Ticks = 0;

    bool operator==(const Timespan&) const = default;
};

// The sum of the parts (each may be negative). A sum beyond the tick range saturates.
Timespan MakeTimespan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds, int32_t milliseconds);

// The parts of a span: whole days, then the hours within the day (0 to 23), the minutes within the
// hour, the seconds within the minute and the milliseconds within the second; a negative span
// gives parts of its sign.
struct TimespanParts {
    int32_t Days = 0;
    int32_t Hours = 0;
    int32_t Minutes = 0;
    int32_t Seconds = 0;
    int32_t Milliseconds = 0;
};
TimespanParts BreakTimespan(const Timespan& span);

}  // namespace veska
