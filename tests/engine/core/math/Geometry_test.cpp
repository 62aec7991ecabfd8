/*
 * Checks the flat and solid shapes: rectangles, boxes, rays and planes. Much of it is about edges,
 * where the types differ: a rectangle leaves out its far edges and needs shared area to overlap,
 * while a box includes its whole surface and counts touching as meeting. Tables hold the inputs
 * with their expected answers, and the overlap checks run both ways round because the answer must
 * not depend on the order.
 */
#include <gtest/gtest.h>

#include "engine/core/math/Bounds.h"
#include "engine/core/math/Ray.h"
#include "engine/core/math/Rect.h"
#include "tests/engine/core/math/MathTestUtil.h"

namespace fp {
namespace {

TEST(RectTest, ContainsIsMinInclusiveMaxExclusive) {
    const Rect r(1, 2, 4, 3);  // x in [1, 5), y in [2, 5)
    struct Case {
        Vector2 point;
        bool inside;
    };
    const Case cases[] = {
        {{1, 2}, true},      {{3, 3}, true},      {{4.999f, 4.999f}, true}, {{5, 3}, false},
        {{3, 5}, false},     {{5, 5}, false},     {{0.999f, 3}, false},     {{3, 1.999f}, false},
        {{1, 4.999f}, true}, {{4.999f, 2}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(r.Contains(c.point), c.inside) << c.point.x << ", " << c.point.y;
    }
    // With no size, the included minimum is also the excluded maximum, so not even its own corner
    // is inside.
    EXPECT_FALSE(Rect(0, 0, 0, 0).Contains(Vector2(0, 0)));
}

TEST(RectTest, OverlapsNeedsSharedArea) {
    const Rect r(0, 0, 2, 2);
    struct Case {
        Rect other;
        bool overlaps;
    };
    // Sharing only an edge or a corner does not count: a rectangle starting at x = 2 misses one
    // that ends there, while one starting at 1.99 overlaps it.
    const Case cases[] = {
        {Rect(1, 1, 2, 2), true},   {Rect(0.5f, 0.5f, 1, 1), true},   {Rect(-1, -1, 5, 5), true},
        {Rect(2, 0, 2, 2), false},  {Rect(0, 2, 2, 2), false},        {Rect(2, 2, 1, 1), false},
        {Rect(-3, 0, 2, 2), false}, {Rect(1.99f, 1.99f, 1, 1), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(r.Overlaps(c.other), c.overlaps) << c.other.x << ", " << c.other.y;
        EXPECT_EQ(c.other.Overlaps(r), c.overlaps);
    }
}

TEST(RectTest, EdgesAndFactories) {
    const Rect r = Rect::MinMaxRect(-1, 2, 3, 8);
    // Built from edges but stored as position and size: 3 - (-1) = 4 wide and 8 - 2 = 6 high.
    EXPECT_EQ(r, Rect(-1, 2, 4, 6));
    EXPECT_EQ(r, Rect(Vector2(-1, 2), Vector2(4, 6)));
    EXPECT_EQ(r.xMin(), -1);
    EXPECT_EQ(r.xMax(), 3);
    EXPECT_EQ(r.yMin(), 2);
    EXPECT_EQ(r.yMax(), 8);
    EXPECT_EQ(r.Center(), Vector2(1, 5));
    EXPECT_EQ(r.Size(), Vector2(4, 6));
    EXPECT_EQ(r.Position(), Vector2(-1, 2));
    EXPECT_FALSE(r == Rect(-1, 2, 4, 6.5f));
}

TEST(BoundsTest, ContainsAndIntersectsIncludeTheSurface) {
    const Bounds b = Bounds::FromCenterSize(Vector3(1, 1, 1), Vector3(2, 4, 6));
    // Extents are half the size, and the corners are the centre minus and plus them: 1 - 2 = -1
    // for the lowest y and 1 + 2 = 3 for the highest.
    EXPECT_EQ(b.extents, Vector3(1, 2, 3));
    EXPECT_EQ(b.Min(), Vector3(0, -1, -2));
    EXPECT_EQ(b.Max(), Vector3(2, 3, 4));
    EXPECT_EQ(b.Size(), Vector3(2, 4, 6));
    struct Case {
        Vector3 point;
        bool inside;
    };
    const Case points[] = {{{1, 1, 1}, true},     {{0, -1, -2}, true},     {{2, 3, 4}, true},
                           {{2, 0, 0}, true},     {{2.001f, 0, 0}, false}, {{1, 1, -2.001f}, false},
                           {{1, 3.01f, 1}, false}};
    for (const Case& c : points) EXPECT_EQ(b.Contains(c.point), c.inside) << c.point.x;

    struct Other {
        Bounds other;
        bool intersects;
    };
    // The box at z = 8 with extents of 5 reaches down to 3, below this box's top of 4, so they
    // meet. The one at y = -10 only reaches up to -5, short of -1.
    const Other others[] = {
        {Bounds::FromMinMax(Vector3(2, 3, 4), Vector3(5, 5, 5)), true},  // touching corner
        {Bounds::FromMinMax(Vector3(2.01f, 0, 0), Vector3(5, 1, 1)), false},
        {Bounds(Vector3(1, 1, 1), Vector3(0.1f, 0.1f, 0.1f)), true},  // inside
        {Bounds(Vector3(1, 1, 8), Vector3(5, 5, 5)), true},
        {Bounds(Vector3(1, -10, 1), Vector3(5, 5, 5)), false},
    };
    for (const Other& o : others) {
        EXPECT_EQ(b.Intersects(o.other), o.intersects) << o.other.center.y;
        EXPECT_EQ(o.other.Intersects(b), o.intersects);
    }
}

TEST(BoundsTest, ClosestPointClampsToTheBox) {
    const Bounds b = Bounds::FromMinMax(Vector3(0, 0, 0), Vector3(2, 2, 2));
    EXPECT_EQ(b.ClosestPoint(Vector3(1, 0.5f, 1.5f)), Vector3(1, 0.5f, 1.5f));
    EXPECT_EQ(b.ClosestPoint(Vector3(5, 1, 1)), Vector3(2, 1, 1));
    // Each axis is clamped by itself: -1 goes up to 0, 9 down to 2 and -3 up to 0.
    EXPECT_EQ(b.ClosestPoint(Vector3(-1, 9, -3)), Vector3(0, 2, 0));
}

TEST(BoundsTest, GrowingOperations) {
    Bounds b(Vector3(0, 0, 0), Vector3(1, 1, 1));
    b.Encapsulate(Vector3(0.5f, 0.5f, 0.5f));
    // A point already inside changes nothing.
    EXPECT_EQ(b, Bounds(Vector3(0, 0, 0), Vector3(1, 1, 1)));
    b.Encapsulate(Vector3(3, 0, -2));
    // Only the sides that fall short move: x grows to 3 at the top, z to -2 at the bottom, and the
    // others stay.
    EXPECT_EQ(b.Min(), Vector3(-1, -1, -2));
    EXPECT_EQ(b.Max(), Vector3(3, 1, 1));
    b.Encapsulate(Bounds::FromMinMax(Vector3(0, 0, 0), Vector3(1, 5, 1)));
    EXPECT_EQ(b.Max(), Vector3(3, 5, 1));
    EXPECT_EQ(b.Min(), Vector3(-1, -1, -2));
    b.SetMinMax(Vector3(0, 0, 0), Vector3(2, 4, 6));
    EXPECT_EQ(b.center, Vector3(1, 2, 3));
    b.Expand(2);
    // The amount is added to the whole size, half on each side, so the centre does not move: 2, 4,
    // 6 become 4, 6, 8.
    EXPECT_EQ(b.Size(), Vector3(4, 6, 8));
    EXPECT_EQ(b.center, Vector3(1, 2, 3));
    // A negative amount shrinks the box, here by the full depth of 8 down to a flat 0.
    b.Expand(Vector3(0, 0, -8));
    EXPECT_EQ(b.Size(), Vector3(4, 6, 0));
}

TEST(RayTest, DirectionIsNormalised) {
    const Ray ray(Vector3(1, 2, 3), Vector3(0, 0, 10));
    EXPECT_EQ(ray.direction, Vector3::Forward());
    // The direction was given with length 10 but is stored with length 1, so 2.5 is a true
    // distance: 3 + 2.5 = 5.5.
    EXPECT_EQ(ray.GetPoint(2.5f), Vector3(1, 2, 5.5f));
}

TEST(PlaneTest, ConstructionAndSignedDistance) {
    const Plane ground(Vector3(0, 3, 0), Vector3(5, 2, -1));  // y = 2, facing up
    EXPECT_EQ(ground.normal, Vector3::Up());
    // Stored as minus the dot product of the unit normal and a point on the plane, hence -2 for y
    // = 2. The distance of a point is its dot product plus this: 5 - 2 = 3 above, and -1 - 2 = -3
    // below.
    EXPECT_EQ(ground.distance, -2);
    EXPECT_EQ(ground.GetDistanceToPoint(Vector3(9, 5, 9)), 3);
    EXPECT_EQ(ground.GetDistanceToPoint(Vector3(0, -1, 0)), -3);
    EXPECT_EQ(ground.ClosestPointOnPlane(Vector3(4, 7, 1)), Vector3(4, 2, 1));

    // Cross(b - a, c - a) = Cross(Forward, Right) = Up.
    const Plane fromPoints(Vector3(0, 2, 0), Vector3(0, 2, 1), Vector3(1, 2, 0));
    EXPECT_EQ(fromPoints.normal, Vector3::Up());
    EXPECT_EQ(fromPoints.distance, -2);
    // Same three points with the last two swapped, which turns the normal round.
    const Plane flipped(Vector3(0, 2, 0), Vector3(1, 2, 0), Vector3(0, 2, 1));
    EXPECT_EQ(flipped.normal, Vector3::Down());
    EXPECT_EQ(Plane(Vector3(0, 0, 2), 4.0f).normal, Vector3::Forward());
}

TEST(PlaneTest, RaycastReportsSignedEnterDistance) {
    const Plane ground(Vector3::Up(), Vector3::Zero());
    struct Case {
        Ray ray;
        bool hit;
        float enter;
    };
    // The slanted ray drops 0.6 per unit of length once normalised, so from a height of 3 it needs
    // 5. Pointing away gives no hit but still reports -5, the distance backwards, and a parallel
    // ray reports 0.
    const Case cases[] = {
        {Ray(Vector3(0, 5, 0), Vector3::Down()), true, 5},
        {Ray(Vector3(0, 3, 0), Vector3(0, -3, 4)), true, 5},
        {Ray(Vector3(0, -2, 0), Vector3::Up()), true, 2},  // from below still hits
        {Ray(Vector3(0, 5, 0), Vector3::Up()), false, -5},
        {Ray(Vector3(0, 5, 0), Vector3::Right()), false, 0},
    };
    for (const Case& c : cases) {
        // Starts at a value no case expects, so the check shows that the distance is written on a
        // miss too.
        float enter = 123;
        EXPECT_EQ(ground.Raycast(c.ray, enter), c.hit) << c.ray.origin.y;
        EXPECT_NEAR(enter, c.enter, 1e-5f);
        // The parallel ray never reaches the plane, so it is left out. The ray pointing away stays
        // in, since going back by 5 does land on it.
        if (c.enter != 0) {
            EXPECT_NEAR(ground.GetDistanceToPoint(c.ray.GetPoint(enter)), 0, 1e-5f);
        }
    }
}

}  // namespace
}  // namespace fp
