/*
 * Converts between separate time parts and a single tick count, in both directions.
 */
#include "engine/core/Timespan.h"

#include <algorithm>
#include <limits>

namespace veska {

Timespan MakeTimespan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds, int32_t milliseconds) {
    // In milliseconds every sum of int32 parts fits 64 bits; only the step to ticks can overflow.
    const int64_t totalMs = int64_t{days} * 86'400'000 + int64_t{hours} * 3'600'000 + int64_t{minutes} * 60'000 +
                            int64_t{seconds} * 1'000 + int64_t{milliseconds};
    // About 9.2e14 ms, the largest whole count whose tick value still fits 64 bits, so the clamp
    // must come before the multiplication.
    constexpr int64_t limit = std::numeric_limits<int64_t>::max() / Timespan::kTicksPerMillisecond;
    return {std::clamp(totalMs, -limit, limit) * Timespan::kTicksPerMillisecond};
}

// Division and % both truncate toward zero, so minus 90 minutes gives Hours -1 and Minutes -30,
// which add up again.
TimespanParts BreakTimespan(const Timespan& span) {
    const int64_t t = span.Ticks;
    return {static_cast<int32_t>(t / Timespan::kTicksPerDay), static_cast<int32_t>((t / Timespan::kTicksPerHour) % 24),
            static_cast<int32_t>((t / Timespan::kTicksPerMinute) % 60), static_cast<int32_t>((t / Timespan::kTicksPerSecond) % 60),
            static_cast<int32_t>((t / Timespan::kTicksPerMillisecond) % 1000)};
}

}  // namespace veska
