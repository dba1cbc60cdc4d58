/*
 * Steps a 32-bit linear congruential state and scales its 15-bit draws into fractions, float
 * ranges and integer picks. The same seed and order of calls repeat the same values.
 */
#include "engine/core/Random.h"

#include <algorithm>

#include "engine/core/Math.h"

namespace veska {

int32_t RandomStream::Rand() {
    state_ = state_ * 214013u + 2531011u;
    return static_cast<int32_t>((state_ >> 16) & 0x7FFFu);
}

float RandomStream::FRand() { return static_cast<float>(Rand()) / 32767.f; }

float RandomStream::RandomFloatInRange(float min, float max) { return min + (max - min) * FRand(); }

int32_t RandomStream::RandHelper(int32_t max) {
    // A draw of 1.0 would give max itself: for max 6 the product is 6, and min() brings it back to
    // 5.
    return max > 0 ? std::min(TruncToInt(FRand() * static_cast<float>(max)), max - 1) : 0;
}

int32_t RandomStream::RandomIntegerInRange(int32_t min, int32_t max) {
    // In 64 bits: the width of the full int32 range does not fit in an int32.
    const int64_t range = static_cast<int64_t>(max) - min + 1;
    if (range < 1) return min;
    const int64_t pick = static_cast<int64_t>(FRand() * static_cast<float>(range));
    return static_cast<int32_t>(min + std::min(pick, range - 1));
}

RandomStream& GlobalRandom() {
    static RandomStream stream;
    return stream;
}

void SeedGlobalRandom(uint32_t seed) { GlobalRandom().Seed(seed); }

}  // namespace veska
