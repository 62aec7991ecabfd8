/*
 * Drives rigid bodies through a stepped scene and checks the poses, velocities and sleep states
 * that come out. Forces, velocities and kinematic moves go in through Rigidbody, a step simulates
 * them, and the result is read back from the Transform; edits to the Transform travel the other
 * way and move the body. Steps are a fixed 0.02 s, so expected distances can be worked out by
 * hand. Tests that loop over cases build a new Scene for each one, so bodies of one case cannot
 * touch those of the next.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "tests/engine/physics/PhysicsFixture.h"

namespace fp::test {
namespace {

using BodyTest = PhysicsTest;

TEST_F(BodyTest, DynamicBodyWritesItsPoseBackToTheTransform) {
    Entity& ball = Ball("Ball", {1, 10, 2});
    Steps(25);  // half a second of free fall: about 1.2 m
    const Vector3 p = ball.transform().position();
    // Free fall over 0.5 s is 0.5 * 9.81 * 0.25, about 1.23, so the ball should be near 8.77. The
    // tolerance leaves room for the difference between stepwise integration and the exact formula.
    EXPECT_NEAR(p.y, 10.0f - 0.5f * 9.81f * 0.25f, 0.1f);
    EXPECT_FLOAT_EQ(p.x, 1.0f);
    EXPECT_EQ(ball.GetComponent<Rigidbody>()->position(), p);
    EXPECT_NEAR(ball.GetComponent<Rigidbody>()->velocity().y, -9.81f * 0.5f, 0.05f);
}

TEST_F(BodyTest, SettingTheTransformTeleportsTheBody) {
    FlatGround();
    Entity& ball = Ball("Ball", {0, 0.5f, 0});
    Steps(5);
    ball.transform().SetPosition({3, 20, -4});
    Steps(1);
    const Vector3 p = ball.transform().position();
    EXPECT_NEAR(p.x, 3.0f, 1e-4f);
    EXPECT_NEAR(p.z, -4.0f, 1e-4f);
    // The tolerance on y covers the little the ball falls during the one step after the teleport;
    // x and z have nothing to change them.
    EXPECT_NEAR(p.y, 20.0f, 0.05f);
    // A collider on a child moves with the teleported body.
    RaycastHit hit;
    // The ball at height 20 lies between the ray's start and the ground. Had its collider stayed
    // at the old place, the ray would reach the terrain and report that entity instead.
    ASSERT_TRUE(world().Raycast({3, 30, -4}, Vector3::Down(), hit));
    EXPECT_EQ(hit.entity.Get(), &ball);
}

TEST_F(BodyTest, ChildCollidersMoveWithTheirBodyAndReportItAsAttached) {
    Entity& body = scene.CreateEntity("Body");
    body.transform().SetPosition({0, 5, 0});
    auto& rb = body.AddComponent<Rigidbody>();
    rb.SetUseGravity(false);
    Entity& part = scene.CreateEntity("Part", &body.transform());
    part.transform().SetLocalPosition({2, 0, 0});
    auto& box = part.AddComponent<BoxCollider>(Vector3(1, 1, 1));
    Entity& other = scene.CreateEntity("Other", &body.transform());
    other.transform().SetLocalPosition({-2, 0, 0});
    other.AddComponent<BoxCollider>(Vector3(1, 1, 1));
    EXPECT_EQ(box.attachedRigidbody(), &rb);
    rb.SetVelocity({0, 0, 1});
    // Fifty steps make one second, so at 1 unit per second the whole body moves 1 along z while
    // the child keeps its local offset of 2 on x.
    Steps(50);
    EXPECT_NEAR(part.transform().position().z, 1.0f, 0.02f);
    EXPECT_NEAR(box.bounds().center.z, 1.0f, 0.02f);
    EXPECT_NEAR(box.bounds().center.x, 2.0f, 0.02f);
    // Two equal boxes: the centre of mass lies between them.
    EXPECT_NEAR(rb.worldCenterOfMass().x, 0.0f, 1e-4f);
}

TEST_F(BodyTest, FreezeConstraintsHoldUnderImpulsesAndTorques) {
    using RC = RigidbodyConstraints;
    struct Case {
        const char* name;
        RigidbodyConstraints constraints;
        bool x, y, z, rotation;  // frozen
    };
    const Case cases[] = {
        {"freeze all", RC::kFreezeAll, true, true, true, true},
        {"freeze rotation", RC::kFreezeRotation, false, false, false, true},
        {"freeze rotation and y", RC::kFreezeRotation | RC::kFreezePositionY, false, true, false, true},
        {"freeze x", RC::kFreezePositionX, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene local;
        Entity& e = local.CreateEntity("Body");
        e.transform().SetPosition({1, 2, 3});
        e.AddComponent<BoxCollider>(Vector3(1, 2, 1));
        auto& rb = e.AddComponent<Rigidbody>();
        rb.SetConstraints(c.constraints);
        const Quaternion start = e.transform().rotation();
        for (int i = 0; i < 20; ++i) {
            rb.AddForce({5, 7, -3}, ForceMode::kImpulse);
            // Pushing 9 along z at a point 1 above the centre gives a turning impulse about x as
            // well as a linear one, so this call tests both kinds of freeze.
            rb.AddForceAtPosition({0, 0, 9}, e.transform().position() + Vector3(0, 1, 0), ForceMode::kImpulse);
            rb.AddTorque({3, 4, 5}, ForceMode::kVelocityChange);
            local.Step(1, kStep);
        }
        const Vector3 p = e.transform().position();
        // The comparison works both ways: a frozen axis must keep its starting value to the last
        // bit, and a free axis must have left it. A constraint that froze too much would fail here
        // just like one that leaked.
        EXPECT_EQ(c.x, p.x == 1.0f);
        EXPECT_EQ(c.y, p.y == 2.0f);
        EXPECT_EQ(c.z, p.z == 3.0f);
        EXPECT_EQ(c.rotation, Quaternion::Angle(start, e.transform().rotation()) < 1e-3f);
        if (c.x) {
            EXPECT_EQ(rb.velocity().x, 0.0f);
        }
        if (c.rotation) {
            EXPECT_EQ(rb.angularVelocity(), Vector3::Zero());
        }
    }
}

TEST_F(BodyTest, KinematicBodyPushesWithoutBeingPushedDynamicOneIsPushed) {
    for (bool kinematic : {true, false}) {
        SCOPED_TRACE(kinematic ? "kinematic" : "dynamic");
        Scene local;
        Entity& target = local.CreateEntity("Target");
        target.AddComponent<BoxCollider>(Vector3(1, 1, 1));
        auto& targetBody = target.AddComponent<Rigidbody>();
        targetBody.SetUseGravity(false);
        targetBody.SetIsKinematic(kinematic);
        Entity& ram = local.CreateEntity("Ram");
        ram.transform().SetPosition({-3, 0, 0});
        ram.AddComponent<BoxCollider>(Vector3(1, 1, 1));
        auto& ramBody = ram.AddComponent<Rigidbody>();
        ramBody.SetUseGravity(false);
        ramBody.SetMass(10);
        ramBody.SetVelocity({10, 0, 0});
        local.Step(30, kStep);
        if (kinematic) {
            EXPECT_EQ(target.transform().position(), Vector3::Zero());
            // Two boxes with half size 0.5 touch when the ram's centre is at -1, and the limit of
            // -0.9 allows slight overlap. Unhindered, the ram would cover 6 units in the 0.6 s and
            // end near 3.
            EXPECT_LT(ram.transform().position().x, -0.9f);  // stopped by the wall it cannot move
        } else {
            EXPECT_GT(target.transform().position().x, 1.0f);
        }
    }
}

TEST_F(BodyTest, KinematicBodyFollowsItsTransformAndMovePositionAndPushesOthers) {
    Entity& pusher = Box("Pusher", {-2, 0, 0}, {1, 1, 1});
    auto& rb = pusher.AddComponent<Rigidbody>();
    rb.SetIsKinematic(true);
    Entity& ball = Ball("Ball", {0, 0, 0});
    ball.GetComponent<Rigidbody>()->SetUseGravity(false);
    for (int i = 0; i < 30; ++i) {
        // Each target is computed from the current transform, so the pusher advances only if the
        // previous step wrote its pose back. Thirty moves of 0.1 take it from -2 to 1, where its
        // front face is at 1.5 and the ball must have been carried ahead of it.
        rb.MovePosition(pusher.transform().position() + Vector3(0.1f, 0, 0));
        Steps(1);
    }
    EXPECT_NEAR(pusher.transform().position().x, 1.0f, 1e-4f);
    EXPECT_GT(ball.transform().position().x, 1.4f);

    // Switched to dynamic at run time, it falls.
    rb.SetIsKinematic(false);
    // Ten steps are 0.2 s, in which a body falling from rest drops about 0.2, twice what the check
    // asks for.
    Steps(10);
    EXPECT_LT(pusher.transform().position().y, -0.1f);
}

TEST_F(BodyTest, SleepingPropStaysAsleepUntilWokenOrTouched) {
    FlatGround();
    Entity& prop = Box("Prop", {0, 0.5f, 0}, {1, 1, 1});
    auto& rb = prop.AddComponent<Rigidbody>();
    Steps(5);
    rb.Sleep();
    Steps(100);
    EXPECT_TRUE(rb.IsSleeping());
    rb.WakeUp();
    EXPECT_FALSE(rb.IsSleeping());
    rb.Sleep();
    Steps(2);
    ASSERT_TRUE(rb.IsSleeping());

    Entity& ball = Ball("Ball", {-3, 0.5f, 0});
    ball.GetComponent<Rigidbody>()->SetVelocity({8, 0, 0});
    // The gap between the ball's surface and the prop's face is 3 - 0.5 - 0.5 = 2 units, which
    // takes roughly 0.25 s at speed 8. Twenty steps give 0.4 s, enough for the hit and some
    // movement after it.
    Steps(20);
    EXPECT_FALSE(rb.IsSleeping());
    EXPECT_GT(prop.transform().position().x, 0.05f);
}

TEST_F(BodyTest, ABodyPutToSleepAsItIsMadeStartsAsleepAndStaysSoThroughARebuild) {
    // Resting on nothing: awake, it would fall at once.
    Entity& prop = Box("Prop", {0, 5, 0}, {1, 1, 1});
    auto& rb = prop.AddComponent<Rigidbody>();
    rb.Sleep();
    EXPECT_TRUE(rb.IsSleeping());
    Steps(30);
    EXPECT_TRUE(rb.IsSleeping());
    EXPECT_FLOAT_EQ(prop.transform().position().y, 5);
    // A second collider rebuilds the body; it is still at rest.
    Entity& handle = scene.CreateEntity("Handle", &prop.transform());
    handle.AddComponent<BoxCollider>(Vector3(0.2f, 0.2f, 0.2f), Vector3(0, 0.6f, 0));
    Steps(30);
    EXPECT_FLOAT_EQ(prop.transform().position().y, 5);
    rb.WakeUp();
    // Waking it shows that the height held only because of sleep: 0.6 s of free fall is about 1.8
    // units, well below the 4.5 limit.
    Steps(30);
    EXPECT_LT(prop.transform().position().y, 4.5f);
}

TEST_F(BodyTest, ForceModesScaleByMassAsNamed) {
    struct Case {
        ForceMode mode;
        float expectedSpeed;  // after one step of a 2 kg body given 10 units
    };
    const Case cases[] = {
        {ForceMode::kForce, 10.0f / 2.0f * kStep},
        {ForceMode::kAcceleration, 10.0f * kStep},
        {ForceMode::kImpulse, 10.0f / 2.0f},
        {ForceMode::kVelocityChange, 10.0f},
    };
    // With 2 kg and a step of 0.02 s, the value 10 gives speeds of 0.1, 0.2, 5 and 10 in the order
    // of the table. The first two modes act over the step's duration, the last two at once; the
    // first and third are divided by mass.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Scene local;
        Entity& e = local.CreateEntity("Body");
        e.AddComponent<SphereCollider>(0.5f);
        auto& rb = e.AddComponent<Rigidbody>();
        rb.SetUseGravity(false);
        rb.SetMass(2);
        local.Step(1, kStep);
        rb.AddForce({10, 0, 0}, c.mode);
        local.Step(1, kStep);
        EXPECT_NEAR(rb.velocity().x, c.expectedSpeed, 1e-4f);
    }
}

TEST_F(BodyTest, CapsuleBoundsFollowRadiusHeightAndDirection) {
    Entity& e = scene.CreateEntity("Capsule");
    e.transform().SetPosition({0, 1, 0});
    auto& capsule = e.AddComponent<CapsuleCollider>(0.5f, 3.0f);
    EXPECT_NEAR(capsule.HalfHeight(), 1.5f, 1e-4f);
    // Lying along x, the capsule reaches 1.5 sideways, and its vertical half height shrinks to the
    // radius, 0.5. Doubling the scale then doubles the reach to 3. No step runs in this test, so
    // the getters must reflect a changed shape or scale straight away.
    capsule.SetDirection(CapsuleCollider::kX);
    EXPECT_NEAR(capsule.bounds().extents.x, 1.5f, 1e-4f);
    EXPECT_NEAR(capsule.HalfHeight(), 0.5f, 1e-4f);
    e.transform().SetLocalScale({2, 2, 2});
    EXPECT_NEAR(capsule.bounds().extents.x, 3.0f, 1e-4f);
}

TEST_F(BodyTest, TwoIdenticalScenesGiveBitIdenticalPoses) {
    auto run = [](Scene& s) {
        std::vector<float> heights(33 * 33);
        for (int i = 0; i < 33 * 33; ++i) heights[static_cast<std::size_t>(i)] = 0.3f * static_cast<float>((i * 7) % 5);
        Entity& ground = s.CreateEntity("Ground");
        ground.transform().SetPosition({-16, 0, -16});
        ground.AddComponent<TerrainCollider>(HeightGrid(33, 1.0f, heights));
        std::vector<Entity*> bodies;
        for (int i = 0; i < 20; ++i) {
            Entity& e = s.CreateEntity("Body" + std::to_string(i));
            e.transform().SetPosition({static_cast<float>(i % 5) - 2.0f, 3.0f + static_cast<float>(i) * 0.7f,
                                       static_cast<float>(i / 5) - 2.0f});
            if (i % 2) e.AddComponent<SphereCollider>(0.4f);
            else e.AddComponent<BoxCollider>(Vector3(0.7f, 0.5f, 0.9f));
            e.AddComponent<Rigidbody>().SetAngularVelocity({0.1f * static_cast<float>(i), 0, 0});
            bodies.push_back(&e);
        }
        s.Step(200, kStep);
        std::vector<float> poses;
        for (Entity* e : bodies) {
            const Vector3 p = e->transform().position();
            const Quaternion q = e->transform().rotation();
            // Seven floats per body, appended in creation order, so the same index means the same
            // value of the same body in both runs.
            poses.insert(poses.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
        }
        return poses;
    };
    Scene first, second;
    const auto a = run(first);
    const auto b = run(second);
    // The sizes must match first, because memcmp reads that many bytes from both buffers.
    // Comparing bytes is stricter than a float tolerance: it even tells 0.0 from -0.0.
    ASSERT_EQ(a.size(), b.size());
    EXPECT_EQ(0, std::memcmp(a.data(), b.data(), a.size() * sizeof(float)));
}

}  // namespace
}  // namespace fp::test
