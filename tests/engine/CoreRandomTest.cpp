/*
 * Pins down the number sequence of RandomStream and its results at the extremes of a range. The
 * helpers search upward from seed 0 for a seed whose first draw is 32767 or 0, and the boundary
 * checks build a fresh stream from it, so the extreme draw is the one that is used. Other tests
 * run one stream for many draws, or compare two streams of equal seed to see how many draws were
 * consumed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"

using namespace veska;

namespace {
// A seed whose first draw is 32767, so that FRand() is exactly 1.0.
uint32_t SeedOfTopDraw() {
    // Success is the only way out of this loop, so a generator that never opened with 32767 would
    // hang the test instead of failing it.
    for (uint32_t seed = 0;; ++seed)
        if (RandomStream(seed).Rand() == 32767) return seed;
}
uint32_t SeedOfZeroDraw() {
    for (uint32_t seed = 0;; ++seed)
        if (RandomStream(seed).Rand() == 0) return seed;
}
}  // namespace

TEST(RandomTest, DrawsMatchThePlatformRuntime) {
    RandomStream stream;  // the runtime's initial seed is 1
    for (int32_t expected : {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464})
        EXPECT_EQ(stream.Rand(), expected);
    // Seed 0 is not an alias for the initial seed: it opens with 38, and going back to 1 restarts
    // the sequence at 41.
    stream.Seed(0);
    EXPECT_EQ(stream.Rand(), 38);
    stream.Seed(1);
    EXPECT_EQ(stream.Rand(), 41);
}

TEST(RandomTest, TopDrawReachesBothEndsOfRanges) {
    const uint32_t top = SeedOfTopDraw();
    EXPECT_EQ(RandomStream(top).FRand(), 1.f);
    EXPECT_EQ(RandomStream(top).RandomFloatInRange(2.f, 5.f), 5.f);
    EXPECT_EQ(RandomStream(top).RandomFloatInRange(5.f, 2.f), 2.f);  // reversed bounds stay between
    // trunc(1.0 * n) == n is clamped to the last index.
    EXPECT_EQ(RandomStream(top).RandomInteger(2), 1);
    EXPECT_EQ(RandomStream(top).RandomInteger(7), 6);
    // The range holds seven values, so the top draw gives offset 6 after clamping, and -3 + 6 = 3.
    EXPECT_EQ(RandomStream(top).RandomIntegerInRange(-3, 3), 3);

    const uint32_t zero = SeedOfZeroDraw();
    EXPECT_EQ(RandomStream(zero).FRand(), 0.f);
    EXPECT_EQ(RandomStream(zero).RandomFloatInRange(2.f, 5.f), 2.f);
    EXPECT_EQ(RandomStream(zero).RandomIntegerInRange(-3, 3), -3);
    EXPECT_FALSE(RandomStream(zero).RandomBool());
    EXPECT_TRUE(RandomStream(top).RandomBool());
}

TEST(RandomTest, EmptyRangesGiveTheLowerBoundWithoutADraw) {
    RandomStream stream(123), reference(123);
    EXPECT_EQ(stream.RandomInteger(0), 0);
    EXPECT_EQ(stream.RandomInteger(-5), 0);
    EXPECT_EQ(stream.RandomIntegerInRange(10, 9), 10);
    EXPECT_EQ(stream.RandomFloatInRange(4.f, 4.f), 4.f);  // this one draws
    // Skips the one draw taken by the float call. If an empty integer range drew as well, the two
    // streams would be out of step here.
    reference.Rand();
    EXPECT_EQ(stream.Rand(), reference.Rand());
}

TEST(RandomTest, RangesStayInsideTheirBounds) {
    RandomStream stream(7);
    int ones = 0;
    std::vector<int> seen(5, 0);
    for (int i = 0; i < 20000; ++i) {
        const float f = stream.RandomFloatInRange(-1.5f, 2.5f);
        ASSERT_GE(f, -1.5f);
        ASSERT_LE(f, 2.5f);
        const int32_t pick = stream.RandomInteger(5);
        // These must be ASSERTs, because pick is used as an index into seen below.
        ASSERT_GE(pick, 0);
        ASSERT_LT(pick, 5);
        ++seen[static_cast<size_t>(pick)];
        ones += stream.RandomInteger(2);
    }
    // An even spread puts 20000 / 5 = 4000 picks in each slot and 10000 ones. The fixed seed makes
    // the counts repeatable.
    for (int count : seen) EXPECT_GT(count, 3500);
    EXPECT_GT(ones, 9500);
    EXPECT_LT(ones, 10500);
    // The width of the full int32 range does not fit in an int32.
    const uint32_t top = SeedOfTopDraw();
    EXPECT_EQ(RandomStream(top).RandomIntegerInRange(INT32_MIN, INT32_MAX), INT32_MAX);
    EXPECT_EQ(RandomStream(SeedOfZeroDraw()).RandomIntegerInRange(INT32_MIN, INT32_MAX), INT32_MIN);
}

TEST(RandomTest, GlobalStreamIsSeedable) {
    SeedGlobalRandom(99);
    RandomStream reference(99);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(GlobalRandom().FRand(), reference.FRand());
}
