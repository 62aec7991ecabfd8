/*
 * Draws from seeded generators and checks repeatability, range bounds and unit shapes; since the
 * seeds are fixed, the statistical checks give the same result on each run.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"

namespace fp::test {
namespace {

TEST(RandomTest, SameSeedSameSequenceOtherSeedOtherSequence) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        std::uint32_t x = a.NextUInt32();
        EXPECT_EQ(x, b.NextUInt32());
        // One differing draw is enough, since two sequences may agree at single positions.
        differs |= x != c.NextUInt32();
    }
    EXPECT_TRUE(differs);
}

TEST(RandomTest, IntegerRangeExcludesTheUpperBoundAndReachesEveryValue) {
    Random r(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = r.Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    // The five values are -2, -1, 0, 1 and 2.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(r.Range(4, 4), 4) << "an empty range answers its lower bound";
    EXPECT_EQ(r.Range(4, 1), 4);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(r.Range(0, 1), 0);
}

TEST(RandomTest, FloatRangeStaysWithinBothBounds) {
    Random r(9);
    // Starting far outside the range on the wrong sides makes the first draw replace both.
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 20000; ++i) {
        float v = r.Range(-1.5f, 2.5f);
        ASSERT_GE(v, -1.5f);
        ASSERT_LE(v, 2.5f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // A margin of 0.01 in a width of 4 should catch about 50 of the 20000 draws.
    EXPECT_LT(lo, -1.49f);
    EXPECT_GT(hi, 2.49f);
}

TEST(RandomTest, UnitShapes) {
    Random r(11);
    for (int i = 0; i < 500; ++i) {
        EXPECT_LE(r.InsideUnitSphere().SqrMagnitude(), 1.0f);
        EXPECT_LE(r.InsideUnitCircle().SqrMagnitude(), 1.0f);
        EXPECT_NEAR(r.OnUnitSphere().Magnitude(), 1.0f, 1e-5f);
    }
}

}  // namespace
}  // namespace fp::test
