/*
 * Asks the steering for a heading under different ground rules and checks whether it goes straight
 * or turns aside. Most rules are built on one block of ground, used as water, as a cliff or as a
 * kept-out area. A Vector2 holds ground coordinates, so its y is the world's z. One steering
 * object is kept across two calls where its memory of the chosen side matters.
 */
#include <gtest/gtest.h>

#include "app/autopilot/GroundSteering.h"

namespace fp::app {
namespace {

// Flat ground with one obstacle straight ahead on the way from the origin to (0, 30): a pond, a
// cliff or a place to keep out of, each 10 units wide across x in [-5, 5] and z in [10, 16].
bool InBlock(Vector2 p) {
    // The edges belong to the block, so a point at z 16 is still inside.
    return p.x >= -5 && p.x <= 5 && p.y >= 10 && p.y <= 16;
}

TEST(GroundSteeringTest, DetoursAroundWhatItCannotCrossAndGoesStraightOtherwise) {
    struct Case {
        const char* name;
        GroundRules rules;
        bool detour;
    };
    GroundRules pond;
    pond.underWater = InBlock;
    // Copied after the water is set, so the swimmer meets the same pond and differs only in being
    // able to cross it.
    GroundRules swimmer = pond;
    swimmer.canSwim = true;
    GroundRules cliff;
    cliff.heightAt = [](Vector2 p) { return InBlock(p) ? 20.0f : 0.0f; };
    GroundRules gentle;
    // This slope climbs 0.3 per unit, 9 in all by z 30, while the cliff jumps 20 at its edge.
    gentle.heightAt = [](Vector2 p) { return p.y * 0.3f; };
    GroundRules keepOut;
    keepOut.keepOut.push_back({{-5, 10}, {5, 16}});
    const Case cases[] = {
        {"pond", pond, true},
        {"swimmer", swimmer, false},
        {"cliff", cliff, true},
        {"gentle slope", gentle, false},
        {"keep-out area", keepOut, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GroundSteering steering(c.rules);
        const auto heading = steering.Heading({0, 4}, {0, 30});
        ASSERT_TRUE(heading.has_value());
        if (c.detour) {
            EXPECT_GT(std::abs(heading->x), 0.3f) << "turns aside";
            // Twelve units straight ahead would end at (0, 16), on the block's far edge, so only a
            // real detour passes.
            EXPECT_TRUE(steering.Walkable({0, 4}, Vector2{0, 4} + *heading * 12, {0, 30}));
        } else {
            EXPECT_NEAR(heading->x, 0, 1e-4f);
            EXPECT_NEAR(heading->y, 1, 1e-4f);
        }
    }
}

TEST(GroundSteeringTest, AGoalInTheWaterOrInsideAKeptOutPlaceIsStillReached) {
    GroundRules rules;
    rules.underWater = InBlock;
    rules.keepOut.push_back({{-5, 10}, {5, 16}});
    GroundSteering steering(rules);
    // The goal is in the middle of the block, both under water and kept out, yet the heading must
    // point straight at it.
    const auto heading = steering.Heading({0, 6}, {0, 13});  // drinking at the pond
    ASSERT_TRUE(heading.has_value());
    EXPECT_NEAR(heading->y, 1, 1e-4f);
}

TEST(GroundSteeringTest, KeepsToTheSideItChoseAroundTheSameObstacle) {
    GroundRules rules;
    rules.underWater = InBlock;
    GroundSteering steering(rules);
    const auto first = steering.Heading({0, 4}, {0, 30});
    // The block is symmetric about x 0, so neither side is better from the first start. The second
    // start is slightly to the right, which must not flip the choice.
    const auto second = steering.Heading({0.2f, 4.2f}, {0, 30});
    ASSERT_TRUE(first && second);
    // The product is positive only when both headings lean the same way.
    EXPECT_GT(first->x * second->x, 0) << "both detours on one side";
}

TEST(GroundSteeringTest, NoHeadingWhenWalledInOrAlreadyThere) {
    GroundRules walled;
    // Leaves a dry disc of radius 3 around the origin, with the goal 50 units away across water.
    walled.underWater = [](Vector2 p) { return p.Magnitude() > 3; };
    GroundSteering steering(walled);
    EXPECT_FALSE(steering.Heading({0, 0}, {0, 50}).has_value());
    // Start and goal are the same point, so there is no direction to give.
    EXPECT_FALSE(steering.Heading({1, 1}, {1, 1}).has_value());
}

}  // namespace
}  // namespace fp::app
