#include <gmock/gmock.h>

#include "engine/physics/MeshCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace fp::test {
namespace {

using ::testing::ElementsAre;

using CallbackTest = PhysicsTest;

TEST_F(CallbackTest, CapsuleOnTerrainEntersOnceStaysEveryStepAndExitsWhenLifted) {
    Entity& ground = Terrain(33, 1.0f, [](int x, int z) { return 0.05f * static_cast<float>(x + z); }, {-16, 0, -16});
    auto& groundProbe = ground.AddComponent<Probe>();
    Entity& player = CapsuleBody("Player", {0, 3, 0});
    auto& probe = player.AddComponent<Probe>();

    int steps = 0;
    while (probe.Count("contact enter Ground") == 0 && steps < 200) {
        Steps(1);
        ++steps;
    }
    ASSERT_EQ(probe.Count("contact enter Ground"), 1);
    Steps(100);
    EXPECT_EQ(probe.Count("contact stay Ground"), 100);
    EXPECT_EQ(groundProbe.Count("contact stay Player"), 100);

    player.GetComponent<Rigidbody>()->SetUseGravity(false);
    player.GetComponent<Rigidbody>()->SetVelocity(Vector3::Zero());
    player.transform().SetPosition({0, 10, 0});
    Steps(3);
    EXPECT_THAT(probe.Changes(), ElementsAre("contact enter Ground", "contact exit Ground"));
    EXPECT_THAT(groundProbe.Changes(), ElementsAre("contact enter Player", "contact exit Player"));
    EXPECT_EQ(probe.Count("contact stay Ground"), 100);
}

TEST_F(CallbackTest, ContactCarriesBothSidesRelativeSpeedAndPointsWithNormals) {
    FlatGround();
    Entity& ball = Ball("Ball", {0, 3, 0});
    auto& probe = ball.AddComponent<Probe>();
    Steps(80);
    ASSERT_GE(probe.contacts.size(), 1u);
    const Contact& enter = probe.contacts.front();
    EXPECT_EQ(enter.entity->name(), "Ground");
    EXPECT_EQ(enter.thisCollider.Get(), ball.GetComponent<SphereCollider>());
    EXPECT_EQ(enter.rigidbody.Get(), nullptr);
    // Fell about 2.5 m: about 7 m/s at the impact.
    EXPECT_NEAR(enter.relativeSpeed(), 7.0f, 0.7f);
    ASSERT_FALSE(enter.points.empty());
    EXPECT_NEAR(enter.points.front().normal.y, 1.0f, 1e-3f);  // from the ground towards the ball
    EXPECT_NEAR(enter.points.front().point.y, 0.0f, 0.1f);  // a fast fall sinks in a little
}

// A player standing in lava for 50 steps, with the lava a trigger or a solid floor.
TEST_F(CallbackTest, FiftyStepsInLavaGiveFiftyStays) {
    for (bool trigger : {true, false}) {
        SCOPED_TRACE(trigger ? "trigger lava" : "solid lava");
        Scene local;
        PhysicsWorld::Of(local);
        Entity& lava = local.CreateEntity("Lava");
        lava.AddComponent<BoxCollider>(Vector3(10, 1, 10)).SetIsTrigger(trigger);
        lava.transform().SetPosition({0, -0.5f, 0});
        if (trigger) {
            Entity& floor = local.CreateEntity("Floor");
            floor.AddComponent<BoxCollider>(Vector3(10, 1, 10));
            floor.transform().SetPosition({0, -0.7f, 0});
        }
        auto& lavaProbe = lava.AddComponent<Probe>();
        Entity& player = local.CreateEntity("Player");
        player.transform().SetPosition({0, 0.01f, 0});
        player.AddComponent<CapsuleCollider>(0.4f, 1.8f, Vector3(0, 0.9f, 0));
        player.AddComponent<Rigidbody>().SetConstraints(RigidbodyConstraints::kFreezeRotation);
        auto& probe = player.AddComponent<Probe>();

        const std::string kind = trigger ? "trigger" : "contact";
        int settle = 0;
        while (probe.Count(kind + " enter Lava") == 0 && settle++ < 50) local.Step(1, kStep);
        ASSERT_EQ(probe.Count(kind + " enter Lava"), 1);
        const int before = probe.Count(kind + " stay Lava");
        local.Step(50, kStep);
        EXPECT_EQ(probe.Count(kind + " stay Lava") - before, 50);
        EXPECT_EQ(lavaProbe.Count(kind + " stay Player") - before, 50);
        EXPECT_EQ(probe.Count(kind + " exit Lava"), 0);
    }
}

// A sensor on a child of a kinematic carrier sweeps along x over a static box and a sleeping
// prop; each pass enters once, stays, and exits once, and the prop sleeps on.
TEST_F(CallbackTest, TriggerOnMovingChildEntersStaysAndExitsAgainstStaticAndSleepingColliders) {
    FlatGround();
    Box("Rock", {5, 0.5f, 0}, {1, 1, 1});
    Entity& prop = Box("Prop", {10, 0.5f, 0}, {1, 1, 1});
    auto& propBody = prop.AddComponent<Rigidbody>();
    Steps(5);
    propBody.Sleep();

    Entity& carrier = scene.CreateEntity("Carrier");
    carrier.transform().SetPosition({0, 1.0f, 0});  // clear of the ground, not of the boxes
    carrier.AddComponent<Rigidbody>().SetIsKinematic(true);
    auto& carrierProbe = carrier.AddComponent<Probe>();
    Entity& sensor = scene.CreateEntity("Sensor", &carrier.transform());
    sensor.AddComponent<SphereCollider>(0.5f).SetIsTrigger(true);
    auto& sensorProbe = sensor.AddComponent<Probe>();
    auto& rockProbe = scene.Find("Rock")->AddComponent<Probe>();
    auto& propProbe = prop.AddComponent<Probe>();

    for (int i = 0; i < 150; ++i) {
        carrier.transform().Translate({0.1f, 0, 0}, Space::kWorld);
        Steps(1);
    }
    EXPECT_THAT(sensorProbe.Changes(), ElementsAre("trigger enter Rock", "trigger exit Rock",
                                                   "trigger enter Prop", "trigger exit Prop"));
    // The body's entity hears about its child's trigger too.
    EXPECT_EQ(carrierProbe.Changes(), sensorProbe.Changes());
    EXPECT_GT(sensorProbe.Count("trigger stay Rock"), 5);
    EXPECT_GT(sensorProbe.Count("trigger stay Prop"), 5);
    EXPECT_THAT(rockProbe.Changes(), ElementsAre("trigger enter Sensor", "trigger exit Sensor"));
    EXPECT_THAT(propProbe.Changes(), ElementsAre("trigger enter Sensor", "trigger exit Sensor"));
    EXPECT_TRUE(propBody.IsSleeping());
}

// A body with a near and a far volume: each callback says which of them the post touched, on
// both sides of the pair.
TEST_F(CallbackTest, TriggerCallbacksNameTheReceiversOwnColliderAndTheOther) {
    Entity& post = Box("Post", {3, 0, 0}, {0.5f, 0.5f, 0.5f});
    auto& postProbe = post.AddComponent<Probe>();
    Entity& carrier = scene.CreateEntity("Carrier");
    carrier.AddComponent<Rigidbody>().SetIsKinematic(true);
    auto& carrierProbe = carrier.AddComponent<Probe>();
    auto volume = [&](const char* name, float radius) -> SphereCollider& {
        Entity& e = scene.CreateEntity(name, &carrier.transform());
        auto& sphere = e.AddComponent<SphereCollider>(radius);
        sphere.SetIsTrigger(true);
        return sphere;
    };
    SphereCollider& nearVolume = volume("Near", 1);
    SphereCollider& farVolume = volume("Far", 4);
    auto ownsOf = [&](const std::string& line) {
        std::vector<Collider*> owns;
        for (std::size_t i = 0; i < carrierProbe.log.size(); ++i) {
            if (carrierProbe.log[i] == line) owns.push_back(carrierProbe.owns[i]);
        }
        return owns;
    };

    Steps(2);
    ASSERT_THAT(carrierProbe.Changes(), ElementsAre("trigger enter Post"));
    EXPECT_EQ(carrierProbe.owns.front(), &farVolume);
    ASSERT_THAT(postProbe.Changes(), ElementsAre("trigger enter Far"));
    EXPECT_EQ(postProbe.owns.front(), post.GetComponent<BoxCollider>());

    carrier.transform().SetPosition({2.5f, 0, 0});
    Steps(1);
    // One line for each volume touching the post, each with its own collider.
    EXPECT_THAT(ownsOf("trigger enter Post"), ElementsAre(&farVolume, &nearVolume));
    EXPECT_THAT(postProbe.Changes(), ElementsAre("trigger enter Far", "trigger enter Near"));

    carrier.transform().SetPosition({0, 0, 0});
    Steps(1);
    EXPECT_THAT(ownsOf("trigger exit Post"), ElementsAre(&nearVolume));
    EXPECT_THAT(ownsOf("trigger stay Post"), ElementsAre(&farVolume, &farVolume, &farVolume));
}

// Volumes over the ground: neither a terrain nor a mesh ever pairs with a trigger, while a solid
// ball on the same ground still lands on it.
TEST_F(CallbackTest, TriggersNeverPairWithTerrainOrMeshColliders) {
    for (bool mesh : {false, true}) {
        SCOPED_TRACE(mesh ? "mesh" : "terrain");
        Scene local;
        Entity& ground = local.CreateEntity("Ground");
        if (mesh) {
            ground.AddComponent<MeshCollider>(std::vector<Vector3>{{-8, 0, -8}, {8, 0, -8}, {8, 0, 8}, {-8, 0, 8}},
                                              std::vector<int>{0, 2, 1, 0, 3, 2});
        } else {
            ground.transform().SetPosition({-8, 0, -8});
            ground.AddComponent<TerrainCollider>(HeightGrid(9, 2.0f, std::vector<float>(81, 0.0f)));
        }
        auto& groundProbe = ground.AddComponent<Probe>();
        // A kinematic carrier and a dynamic floater, each a trigger sunk into the ground.
        Entity& carrier = local.CreateEntity("Carrier");
        carrier.AddComponent<Rigidbody>().SetIsKinematic(true);
        carrier.AddComponent<SphereCollider>(1.0f).SetIsTrigger(true);
        auto& carrierProbe = carrier.AddComponent<Probe>();
        Entity& floater = local.CreateEntity("Floater");
        floater.transform().SetPosition({4, 0, 0});
        floater.AddComponent<Rigidbody>().SetUseGravity(false);
        floater.AddComponent<SphereCollider>(1.0f).SetIsTrigger(true);
        auto& floaterProbe = floater.AddComponent<Probe>();
        Entity& ball = local.CreateEntity("Ball");
        ball.transform().SetPosition({-4, 2, 0});
        ball.AddComponent<Rigidbody>();
        ball.AddComponent<SphereCollider>(0.5f);
        local.Step(60, kStep);

        EXPECT_TRUE(carrierProbe.log.empty());
        EXPECT_TRUE(floaterProbe.log.empty());
        EXPECT_THAT(groundProbe.Changes(), ElementsAre("contact enter Ball"));
        // The ground is still there for queries, and so are the volumes.
        EXPECT_TRUE(Physics::Raycast(local, {0, 5, 0}, Vector3::Down(), 10));
        EXPECT_EQ(Physics::OverlapSphere(local, {4, 0, 0}, 0.1f, Layers::kEverything, QueryTriggers::kCollide).size(), 2u);
    }
}

TEST_F(CallbackTest, StaticTriggerAndStaticBoxNeverPair) {
    Box("Rock", {0, 0, 0}, {1, 1, 1});
    Entity& zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    auto& probe = zone.AddComponent<Probe>();
    Steps(5);
    EXPECT_TRUE(probe.log.empty());
}

TEST_F(CallbackTest, DisablingDeactivatingOrDestroyingAColliderMidStayEndsWithExit) {
    enum class End { kDisableCollider, kDeactivateEntity, kDestroyEntity };
    for (End how : {End::kDisableCollider, End::kDeactivateEntity, End::kDestroyEntity}) {
        SCOPED_TRACE(static_cast<int>(how));
        Scene local;
        Entity& zone = local.CreateEntity("Zone");
        zone.AddComponent<BoxCollider>(Vector3(4, 4, 4)).SetIsTrigger(true);
        auto& zoneProbe = zone.AddComponent<Probe>();
        Entity& ball = local.CreateEntity("Ball");
        ball.AddComponent<SphereCollider>(0.5f);
        ball.AddComponent<Rigidbody>().SetUseGravity(false);
        local.Step(3, kStep);
        ASSERT_EQ(zoneProbe.Count("trigger enter Ball"), 1);

        if (how == End::kDisableCollider) ball.GetComponent<SphereCollider>()->SetEnabled(false);
        if (how == End::kDeactivateEntity) ball.SetActive(false);
        if (how == End::kDestroyEntity) local.Destroy(ball);
        local.Step(3, kStep);
        EXPECT_THAT(zoneProbe.Changes(), ElementsAre("trigger enter Ball", "trigger exit Ball"));
        // A destroy waits for the end of the frame: one more step still sees the ball.
        EXPECT_EQ(zoneProbe.Count("trigger stay Ball"), how == End::kDestroyEntity ? 3 : 2);
    }
}

TEST_F(CallbackTest, DisabledComponentsAndInactiveEntitiesGetNoCallbacks) {
    Entity& zone = Box("Zone", {0, 0, 0}, {4, 4, 4}, true);
    auto& off = zone.AddComponent<Probe>();
    off.SetEnabled(false);
    Entity& ball = Ball("Ball", {0, 0, 0});
    ball.GetComponent<Rigidbody>()->SetUseGravity(false);
    auto& ballProbe = ball.AddComponent<Probe>();
    Steps(3);
    EXPECT_TRUE(off.log.empty());
    EXPECT_EQ(ballProbe.Count("trigger stay Zone"), 2);
}

TEST_F(CallbackTest, DestroyingEntitiesInsideCallbacksIsSafe) {
    Entity& lava = Box("Lava", {0, 0, 0}, {6, 2, 6}, true);
    auto& lavaProbe = lava.AddComponent<Probe>();
    std::vector<Entity*> balls;
    for (int i = 0; i < 3; ++i) {
        Entity& ball = Ball("Ball" + std::to_string(i), {static_cast<float>(i) - 1.0f, 0, 0});
        ball.GetComponent<Rigidbody>()->SetUseGravity(false);
        auto& probe = ball.AddComponent<Probe>();
        // Each ball destroys itself and the lava on its first touch.
        probe.onLine = [this, &ball, &lava](const std::string& line) {
            if (line.rfind("trigger enter", 0) == 0) {
                scene.Destroy(ball);
                scene.Destroy(lava);
            }
        };
        balls.push_back(&ball);
    }
    Steps(4);
    EXPECT_EQ(scene.Find("Lava"), nullptr);
    EXPECT_EQ(scene.Find("Ball0"), nullptr);
    (void)lavaProbe;
}

TEST_F(CallbackTest, LayersIgnoredByTheMatrixNeitherCollideNorReport) {
    FlatGround();
    world().IgnoreLayerCollision(8, 0);
    EXPECT_TRUE(world().GetIgnoreLayerCollision(0, 8));
    Entity& ghost = Ball("Ghost", {0, 1, 0});
    ghost.SetLayer(8);
    auto& probe = ghost.AddComponent<Probe>();
    Entity& zone = Box("Zone", {0, -3, 0}, {4, 4, 4}, true);
    (void)zone;
    Steps(40);
    EXPECT_TRUE(probe.log.empty());
    EXPECT_LT(ghost.transform().position().y, -1.0f);  // fell through the ground

    // Queries do not use the matrix.
    RaycastHit hit;
    EXPECT_TRUE(world().Raycast({0, 5, 0}, Vector3::Down(), hit, 100, Layers::MaskOf(0)));
}

}  // namespace
}  // namespace fp::test

namespace fp::test {
namespace {

// A creature's body that dies next to the player turns into a kinematic trigger where it lies,
// and the body already touching it must find its remains (and the other way round when it
// comes back to life), whichever of them was pushing.
TEST_F(CallbackTest, AColliderTurningTriggerWhileTouchingEndsTheContactAndEntersTheTrigger) {
    enum class Push { kNobody, kPlayer, kCreature };
    FlatGround();
    float x = -10;
    for (Push push : {Push::kNobody, Push::kPlayer, Push::kCreature}) {
        SCOPED_TRACE(static_cast<int>(push));
        Entity& player = CapsuleBody("Player", {x, 0, 0});
        auto& probe = player.AddComponent<Probe>();
        auto& playerBody = *player.GetComponent<Rigidbody>();
        Entity& creature = Box("Creature", {x + 1.2f, 0.5f, 0}, {1.5f, 1, 1.5f});
        x += 10;
        auto& body = creature.AddComponent<Rigidbody>();
        body.SetConstraints(RigidbodyConstraints::kFreezeRotation);
        auto& collider = *creature.GetComponent<BoxCollider>();
        auto steps = [&](int count) {
            for (int i = 0; i < count; ++i) {
                if (push == Push::kPlayer) playerBody.SetVelocity({1, playerBody.velocity().y, 0});
                if (push == Push::kCreature && !body.isKinematic()) {
                    body.SetVelocity({-1, body.velocity().y, 0});
                }
                Steps(1);
            }
        };
        // Long enough for both to settle and, when nobody pushes, fall asleep.
        steps(300);
        ASSERT_EQ(probe.Count("contact enter Creature"), 1);
        ASSERT_EQ(probe.Count("contact exit Creature"), 0);
        probe.log.clear();

        // The creature falls where it stands, and so does the player it was pushing.
        body.SetVelocity(Vector3::Zero());
        if (push == Push::kCreature) playerBody.SetVelocity(Vector3::Zero());
        body.SetIsKinematic(true);
        collider.SetIsTrigger(true);
        creature.SetLayer(11);
        steps(5);
        EXPECT_THAT(probe.Changes(),
                    ElementsAre("contact exit Creature", "trigger enter Creature"));

        probe.log.clear();
        collider.SetIsTrigger(false);
        body.SetIsKinematic(false);
        steps(5);
        EXPECT_THAT(probe.Changes(),
                    ElementsAre("trigger exit Creature", "contact enter Creature"));
        scene.Destroy(player);
        scene.Destroy(creature);
    }
}

}  // namespace
}  // namespace fp::test
