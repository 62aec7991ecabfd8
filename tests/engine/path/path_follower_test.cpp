/*
 * Moves a follower along a waypoint path in simulated time and compares where it ends up with
 * distances worked out by hand from speed and seconds. The fixture joins one path and one follower
 * in a scene; Follow loads the points, sets the speed and end mode and starts the motion, then Run
 * advances the scene so that the follower writes its own transform. The tests read that transform
 * and the count of end reports. Parameterised cases cover straight, cornered, smooth and looping
 * travel, and the rest cover stopping, child waypoints, orientation and time scale.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/path/PathFollower.h"
#include "engine/path/WaypointPath.h"

namespace fp::test {
namespace {

// Distances summed frame by frame in floats drift by a few millionths.
::testing::AssertionResult Near(Vector3 actual, Vector3 expected) {
    if (Vector3::Distance(actual, expected) < 1e-3f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "at (" << actual.x << ", " << actual.y << ", " << actual.z
                                         << "), expected (" << expected.x << ", " << expected.y << ", "
                                         << expected.z << ")";
}

class PathFixture : public ::testing::Test {
protected:
    PathFixture() { follower.path = &path; }

    // Settings go in before StartMoving, so the first frame already uses them. Call it once per
    // test: each call adds another listener, and a second one would make a single arrival count
    // twice in ends.
    void Follow(std::vector<Vector3> points, float speed, PathEndMode mode = PathEndMode::kStop) {
        path.SetPoints(std::move(points));
        follower.speed = speed;
        follower.endMode = mode;
        follower.onEndReached.Add([this] { ++ends; });
        follower.StartMoving();
    }
    // Whole frames of 0.1 s keep the distances exact enough to read.
    void Run(float seconds) { scene.Advance(seconds, 0.1f); }
    Vector3 Position() const { return follower.transform().position(); }

    // The scene is declared before the two references because members are initialised in
    // declaration order and both are created from it.
    Scene scene;
    WaypointPath& path = scene.CreateEntity("Path").AddComponent<WaypointPath>();
    PathFollower& follower = scene.CreateEntity("Camera").AddComponent<PathFollower>();
    int ends = 0;
};

struct TravelCase {
    const char* label;
    PathInterpolation interpolation;
    std::vector<Vector3> points;
    float seconds;  // at 2 units per second
    Vector3 expected;
};

class TravelTest : public PathFixture, public ::testing::WithParamInterface<TravelCase> {};

TEST_P(TravelTest, PositionAfterSomeSecondsAtTheSpeed) {
    const TravelCase& c = GetParam();
    path.interpolation = c.interpolation;
    Follow(c.points, 2);
    Run(c.seconds);
    EXPECT_TRUE(Near(Position(), c.expected)) << c.label;
}

const std::vector<Vector3> kStraight{{0, 0, 0}, {2, 0, 0}, {7, 0, 0}, {10, 0, 0}};
const std::vector<Vector3> kCorner{{0, 0, 0}, {4, 0, 0}, {4, 0, 6}};

// Expected points are speed times seconds measured along the path. For example, 4.5 s at 2 units
// per second is 9 units, which passes the points at 2 and 7; 3 s round the corner is 6 units, 4
// along x and then 2 along z. Eight seconds would be 16 units, but the path is 10 long, so the
// follower stays on its last point.
INSTANTIATE_TEST_SUITE_P(
    Cases, TravelTest,
    ::testing::Values(TravelCase{"at the start", PathInterpolation::kLinear, kStraight, 0, {0, 0, 0}},
                      TravelCase{"first leg", PathInterpolation::kLinear, kStraight, 0.5f, {1, 0, 0}},
                      TravelCase{"past two points", PathInterpolation::kLinear, kStraight, 4.5f, {9, 0, 0}},
                      TravelCase{"held at the end", PathInterpolation::kLinear, kStraight, 8, {10, 0, 0}},
                      TravelCase{"round a corner", PathInterpolation::kLinear, kCorner, 3, {4, 0, 2}},
                      TravelCase{"smooth path on a line", PathInterpolation::kCatmullRom, kStraight, 3.5f, {7, 0, 0}}),
    [](const auto& info) {
        std::string name = info.param.label;
        // GoogleTest accepts only letters, digits and underscores in parameterised test names, so
        // the spaces of the label are replaced.
        for (char& ch : name) ch = (ch == ' ') ? '_' : ch;
        return name;
    });

TEST_F(PathFixture, EndIsReportedOnceAndTheFollowerStops) {
    Follow(kStraight, 4);
    // The path is 10 units long and takes 2.5 s at speed 4. After 2.4 s the follower is at 9.6
    // with no report yet; the next 0.2 s carries it over the end.
    Run(2.4f);
    EXPECT_EQ(ends, 0);
    Run(0.2f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(follower.IsMoving());
    Run(3);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(Near(Position(), Vector3(10, 0, 0)));
}

TEST_F(PathFixture, StopHoldsThePositionAndStartCarriesOn) {
    Follow(kStraight, 2);
    Run(1);
    follower.StopMoving();
    Run(2);
    EXPECT_TRUE(Near(Position(), Vector3(2, 0, 0)));
    follower.StartMoving();
    Run(1);
    EXPECT_TRUE(Near(Position(), Vector3(4, 0, 0)));
}

struct LoopCase {
    const char* label;
    bool closed;
    float seconds;  // at 4 units per second
    Vector3 expected;
    int ends;
};

class LoopTest : public PathFixture, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(LoopTest, LoopingWrapsPastTheEnd) {
    const LoopCase& c = GetParam();
    path.closed = c.closed;
    // Open: 10 units. Closed: a 10 by 10 square, 40 units round.
    std::vector<Vector3> points = c.closed ? std::vector<Vector3>{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}
                                           : kStraight;
    // Distance past the end carries over into the next lap. Open: 3 s is 12 units, so 2 into the
    // second run with one end reported, and 5.5 s is 22 units with two. Closed: 42 units is one
    // lap and 2 more, while 34 units is 4 along the closing side, from z 10 down to 6, with no end
    // yet.
    Follow(points, 4, PathEndMode::kLoop);
    Run(c.seconds);
    EXPECT_TRUE(Near(Position(), c.expected)) << c.label;
    EXPECT_EQ(ends, c.ends) << c.label;
    EXPECT_TRUE(follower.IsMoving());
}

INSTANTIATE_TEST_SUITE_P(Cases, LoopTest,
                         ::testing::Values(LoopCase{"open_jumps_back", false, 3, {2, 0, 0}, 1},
                                           LoopCase{"open_twice", false, 5.5f, {2, 0, 0}, 2},
                                           LoopCase{"closed_laps_round", true, 10.5f, {2, 0, 0}, 1},
                                           LoopCase{"closed_last_side", true, 8.5f, {0, 0, 6}, 0}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(PathFixture, ChildWaypointsFollowThePathsTransform) {
    Entity& owner = path.entity();
    for (float z : {0.0f, 5.0f}) {
        Entity& point = scene.CreateEntity("Waypoint", &owner.transform());
        point.transform().SetLocalPosition(Vector3(0, 0, z));
    }
    owner.transform().SetPosition(Vector3(1, 0, 0));
    // The stretch doubles the local gap of 5 between the waypoints, so both the length and the
    // distance travelled are measured in world units.
    owner.transform().SetLocalScale(Vector3(1, 1, 2));  // the camera rig stretches its flight this way
    EXPECT_FLOAT_EQ(path.Length(), 10);
    follower.speed = 5;
    follower.StartMoving();
    Run(1);
    EXPECT_TRUE(Near(Position(), Vector3(1, 0, 5)));
}

TEST_F(PathFixture, OrientsAlongThePathAhead) {
    follower.orientAlongPath = true;
    follower.lookAhead = 0.5f;
    Follow(kCorner, 2);
    // At 2 units the look-ahead point is at 2.5, still on the first leg, so the follower faces
    // along x.
    Run(1);
    EXPECT_EQ(follower.transform().forward(), Vector3::Right());
    Run(1.5f);  // 5 units: past the corner
    EXPECT_EQ(follower.transform().forward(), Vector3::Forward());
}

TEST_F(PathFixture, UnscaledFollowerIgnoresTheTimeScale) {
    Follow(kStraight, 2);
    scene.time().SetTimeScale(0);
    Run(1);
    EXPECT_TRUE(Near(Position(), Vector3(0, 0, 0)));
    follower.useUnscaledTime = true;
    Run(1);
    EXPECT_TRUE(Near(Position(), Vector3(2, 0, 0)));
}

}  // namespace
}  // namespace fp::test
