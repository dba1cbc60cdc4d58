#pragma once
// Seeded random streams with the platform C runtime's generator: 15-bit draws 0 … 32767, and the
// fractions and ranges the script library builds on them. FRand can return exactly 1.0, so both
// bounds of a float range can occur and integer picks clamp their top value.
#include <cstdint>

namespace veska {

class RandomStream {
public:
    explicit RandomStream(uint32_t seed = 1) : state_(seed) {}

    void Seed(uint32_t seed) { state_ = seed; }
    // 0 … 32767.
    int32_t Rand();
    // Rand() / 32767: [0, 1], both ends included.
    float FRand();
    // min + (max - min) * FRand(); the bounds may come in either order.
    float RandomFloatInRange(float min, float max);
    // 0 … max - 1, the top value taking the FRand() == 1.0 draw as well; 0 without a draw when max < 1.
    int32_t RandHelper(int32_t max);
    int32_t RandomInteger(int32_t max) { return RandHelper(max); }
    // min … max, both included; min without a draw when max < min.
    int32_t RandomIntegerInRange(int32_t min, int32_t max);
    bool RandomBool() { return RandHelper(2) == 1; }

private:
    uint32_t state_;
};

// The process-wide stream behind the script library's random nodes.
RandomStream& GlobalRandom();
void SeedGlobalRandom(uint32_t seed);

}  // namespace veska
