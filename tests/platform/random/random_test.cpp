/*
 * Checks the seeded number generator through its two Range overloads, integer and float. Each test
 * builds its own generator, so draws in one test can't shift the sequence of another. The integer
 * form leaves its upper bound out, while the float form may return it.
 */
#include "platform/random/random.h"

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace kovalt {
namespace {

std::vector<int> Draw(Random& random, int count) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(random.Range(0, 1000));
    }
    return values;
}

TEST(RandomTest, SameSeedGivesTheSameSequence) {
    Random first(42);
    Random second(42);
    Random other(43);

    auto sequence = Draw(first, 50);
    EXPECT_EQ(sequence, Draw(second, 50));
    // Holds for these two seeds in particular: 50 draws from 1000 values leave practically no
    // chance of a match.
    EXPECT_NE(sequence, Draw(other, 50));
}

TEST(RandomTest, IntegersCoverTheRangeWithoutItsUpperBound) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int value = random.Range(-3, 3);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 3);
        seen.insert(value);
    }
    // With six possible values, 2000 draws miss one with a chance of about (5/6)^2000, so a gap
    // means a wrong range.
    EXPECT_EQ(seen, (std::set<int>{-3, -2, -1, 0, 1, 2}));
}

TEST(RandomTest, EmptyOrSingleRangeGivesItsLowerBound) {
    Random random(1);
    EXPECT_EQ(random.Range(5, 5), 5);
    // Reversed integer bounds give the first argument, unlike the float overload, which accepts
    // either order.
    EXPECT_EQ(random.Range(5, 2), 5);
    EXPECT_EQ(random.Range(9, 10), 9);
    EXPECT_EQ(random.Range(INT_MIN, INT_MIN + 1), INT_MIN);
}

TEST(RandomTest, FullIntegerRangeDoesNotOverflow) {
    Random random(3);
    for (int i = 0; i < 100; ++i) {
        // The width, INT_MAX - INT_MIN = 4294967295, doesn't fit in an int.
        EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
    }
}

TEST(RandomTest, FloatsStayBetweenTheBoundsInEitherOrder) {
    Random random(11);
    // Both start beyond the opposite bound, so the first draw replaces them.
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 2000; ++i) {
        float value = random.Range(0.25f, 0.75f);
        ASSERT_GE(value, 0.25f);
        ASSERT_LE(value, 0.75f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
        float reversed = random.Range(2.0f, -2.0f);
        ASSERT_GE(reversed, -2.0f);
        ASSERT_LE(reversed, 2.0f);
    }
    // Spread over the range rather than stuck at one end.
    EXPECT_LT(lowest, 0.3f);
    EXPECT_GT(highest, 0.7f);
}

TEST(RandomTest, ClockSeededGeneratorDrawsInRange) {
    Random random;
    for (int i = 0; i < 100; ++i) {
        int value = random.Range(1, 7);
        EXPECT_GE(value, 1);
        EXPECT_LT(value, 7);
    }
}

}  // namespace
}  // namespace kovalt
