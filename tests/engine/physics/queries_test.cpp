/*
 * Checks that rays, line casts, sphere casts and overlaps against a physics scene return the right
 * collider, point and distance. Tests build colliders through the fixture or in a scene of their
 * own, then query, and many of them move or resize something between a step and the query without
 * stepping again. Such a query has to reflect the transform or shape as it is at the call, not as
 * the last step saw it. Expected distances follow from the placed sizes, so changing a box, radius
 * or origin means recomputing the numbers next to it.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/physics/MeshCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace fp::test {
namespace {

using ::testing::ElementsAre;

using QueryTest = PhysicsTest;

// Neighbouring samples differ by uneven amounts, so a lookup that picks the wrong cell or skips
// interpolation shows up. For example Hill(0, 0) is 0 and Hill(1, 0) is 0.5 * 3 + 0.1 = 1.6, so
// halfway between them, on ground raised by 2, the height is 2.8.
float Hill(int x, int z) { return 0.5f * static_cast<float>((x * 3 + z * 5) % 7) + 0.1f * static_cast<float>(x); }

TEST_F(QueryTest, RayDownHitsTerrainAtTheGridHeightAndReportsTagAndLayer) {
    // 33 samples 1.5 apart cover 48 units, from -10 to 38 on x and z, and every spot below must
    // stay inside that range.
    Entity& ground = Terrain(33, 1.5f, Hill, {-10, 2, -10});
    ground.SetTag("Ground");
    ground.SetLayer(9);
    const auto& terrain = *ground.GetComponent<TerrainCollider>();
    const Vector3 spots[] = {{0, 0, 0}, {3.3f, 0, -7.7f}, {-9.9f, 0, 20.2f}, {12.75f, 0, 1.125f}, {5.2f, 0, 5.9f}};
    for (Vector3 spot : spots) {
        SCOPED_TRACE(spot.x);
        const float expected = terrain.SampleHeight(spot.x, spot.z);
        RaycastHit hit;
        // Starting 15 above the sampled height makes the expected distance 15 at every spot,
        // whatever the terrain does there. The y of the spots is not used.
        ASSERT_TRUE(world().Raycast({spot.x, expected + 15.0f, spot.z}, Vector3::Down(), hit));
        EXPECT_NEAR(hit.point.y, expected, 1e-3f);
        EXPECT_NEAR(hit.distance, 15.0f, 1e-3f);
        EXPECT_GT(hit.normal.y, 0.0f);
        EXPECT_EQ(hit.entity->tag(), "Ground");
        EXPECT_EQ(hit.collider->entity().layer(), 9);
        EXPECT_EQ(hit.rigidbody.Get(), nullptr);
    }
    // Between samples the height is interpolated, not the nearest sample's.
    EXPECT_NEAR(terrain.SampleHeight(-10 + 0.75f, -10), 2 + 0.5f * (Hill(0, 0) + Hill(1, 0)), 1e-5f);
}

// Front faces along +z are Hidden at 0.75, Zone at 1.5, Near at 4.5 and Far at 9.5. Each query
// drops a different set of them, and the nearest one left must win.
TEST_F(QueryTest, RaysHonourDistanceMaskTriggersAndIgnoreRaycastLayer) {
    Box("Near", {0, 0, 5}, {1, 1, 1}).SetLayer(3);
    Box("Far", {0, 0, 10}, {1, 1, 1});
    Box("Zone", {0, 0, 2}, {1, 1, 1}, true);
    Box("Hidden", {0, 0, 1}, {0.5f, 0.5f, 0.5f}).SetLayer(2);
    RaycastHit hit;
    // The default mask leaves out layer 2 and the default trigger mode leaves out Zone, so the two
    // nearest boxes are passed over and Near is hit at 5 - 0.5 = 4.5.
    ASSERT_TRUE(world().Raycast(Vector3::Zero(), Vector3::Forward(), hit));
    EXPECT_EQ(hit.entity->name(), "Near");
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_FALSE(world().Raycast(Vector3::Zero(), Vector3::Forward(), 4.0f));
    // Near is on layer 3 and so masked out. Zone shares layer 0 with Far but is still skipped as a
    // trigger.
    ASSERT_TRUE(world().Raycast(Vector3::Zero(), Vector3::Forward(), hit, PhysicsWorld::kInfinity, Layers::MaskOf(0)));
    EXPECT_EQ(hit.entity->name(), "Far");
    ASSERT_TRUE(world().Raycast(Vector3::Zero(), Vector3::Forward(), hit, PhysicsWorld::kInfinity,
                                PhysicsWorld::kDefaultRaycastLayers, QueryTriggers::kCollide));
    EXPECT_EQ(hit.entity->name(), "Zone");
    // With every layer allowed Hidden comes first at 0.75; Zone stays out because the trigger mode
    // is back at its default.
    ASSERT_TRUE(world().Raycast(Vector3::Zero(), Vector3::Forward(), hit, PhysicsWorld::kInfinity, Layers::kEverything));
    EXPECT_EQ(hit.entity->name(), "Hidden");

    std::vector<std::string> names;
    // ElementsAre compares order too, so this also requires the hits to come nearest first.
    for (const RaycastHit& h : world().RaycastAll(Vector3::Zero(), Vector3::Forward())) names.push_back(h.entity->name());
    EXPECT_THAT(names, ElementsAre("Near", "Far"));

    // The end point limits the cast: 6 reaches past the face at 4.5, while 4 stops short of it.
    EXPECT_TRUE(world().Linecast({0, 0, 0}, {0, 0, 6}));
    EXPECT_FALSE(world().Linecast({0, 0, 0}, {0, 0, 4}));
    EXPECT_TRUE(Physics::Linecast(scene, {0, 0, 0}, {0, 0, 6}, hit));
    EXPECT_EQ(hit.entity->name(), "Near");
}

TEST_F(QueryTest, OverlapSphereFindsOnlyTheMaskedLayer) {
    Box("A", {1, 0, 0}, {1, 1, 1}).SetLayer(4);
    Box("B", {-1, 0, 0}, {1, 1, 1}).SetLayer(5);
    Box("C", {0, 1, 0}, {1, 1, 1}).SetLayer(4);
    Box("Away", {10, 0, 0}, {1, 1, 1}).SetLayer(4);
    Ball("Body", {0, -1, 0}).SetLayer(4);
    std::vector<std::string> names;
    // The sphere reaches A, B, C and Body, and the mask removes B. Away matches the mask but
    // starts at x = 9.5. The expected names are in creation order, so reordering the boxes above
    // breaks the check.
    for (Collider* c : world().OverlapSphere(Vector3::Zero(), 1.0f, Layers::MaskOf(4))) names.push_back(c->entity().name());
    EXPECT_THAT(names, ElementsAre("A", "C", "Body"));
    EXPECT_EQ(world().OverlapSphere(Vector3::Zero(), 1.0f, Layers::MaskOf(5)).size(), 1u);
    EXPECT_TRUE(world().OverlapSphere({0, 5, 0}, 1.0f).empty());
}

TEST_F(QueryTest, QueriesSeeTransformsMovedSinceTheLastStep) {
    Entity& box = Box("Box", {0, 0, 5}, {1, 1, 1});
    EXPECT_TRUE(world().Raycast(Vector3::Zero(), Vector3::Forward()));
    box.transform().SetPosition({5, 0, 5});
    EXPECT_FALSE(world().Raycast(Vector3::Zero(), Vector3::Forward()));
    RaycastHit hit;
    // No step runs after the move, so the cast itself must pick up the new position. The distance
    // is how far the sphere's centre travels: the face at 4.5 less the radius 0.25 gives 4.25.
    ASSERT_TRUE(world().SphereCast({5, 0, 0}, 0.25f, Vector3::Forward(), hit));
    EXPECT_NEAR(hit.distance, 4.25f, 1e-3f);
}

// A box at the end of a chain of entities, queried before and after one change anywhere up the
// chain: the query between steps finds it where it is now, and no longer where it was.
// A batch answers as the rays one by one would, each with its own length and mask, and sees
// what moved since the last step.
TEST_F(QueryTest, RaycastEachAnswersAsSingleRays) {
    FlatGround();
    Entity& box = Box("Crate", {0, 0.5f, 0}, {1, 1, 1});
    box.SetLayer(3);
    Steps(1);
    box.transform().SetPosition({4, 0.5f, 0});  // moved after the step
    // The moved crate's top is at y = 1, so from y = 5 it is 4 away: a length of 10 reaches it and
    // a length of 2 does not. The ray at x = 0 meets the ground at y = 0 because the crate has
    // left.
    const std::vector<PhysicsWorld::RayQuery> rays = {
        {{4, 5, 0}, Vector3::Down(), 10, Layers::kEverything},      // the crate where it is now
        {{0, 5, 0}, Vector3::Down(), 10, Layers::kEverything},      // ground where it was
        {{4, 5, 0}, Vector3::Down(), 10, ~Layers::MaskOf(3)},       // through the crate's layer
        {{4, 5, 0}, Vector3::Down(), 2, Layers::kEverything},       // too short
        {{4, 5, 0}, Vector3::Zero(), 10, Layers::kEverything},      // no direction
    };
    std::vector<RaycastHit> hits;
    std::vector<char> found;
    // Results are matched to rays by index, with a nonzero entry in found marking a hit; the loop
    // below compares a hit's contents only where the single ray also hit.
    world().RaycastEach(rays, hits, found);
    ASSERT_EQ(found.size(), rays.size());
    for (std::size_t i = 0; i < rays.size(); ++i) {
        RaycastHit single;
        const bool one = world().Raycast(rays[i].origin, rays[i].direction, single,
                                         rays[i].maxDistance, rays[i].mask);
        EXPECT_EQ(found[i] != 0, one) << i;
        if (one) {
            EXPECT_EQ(hits[i].point, single.point) << i;
            EXPECT_EQ(hits[i].entity.Get(), single.entity.Get()) << i;
        }
    }
    EXPECT_EQ(hits[0].entity.Get(), &box);
    EXPECT_NEAR(hits[1].point.y, 0, 1e-4);
}

TEST_F(QueryTest, QueriesFollowAChangeAnywhereUpTheHierarchy) {
    // Non-owning pointers into the case's own scene, handed to each change. The other entity
    // stands apart from the chain and serves as the new parent in one case.
    struct Chain {
        Entity* root;
        Entity* middle;
        Entity* leaf;
        Entity* other;
    };
    // The new centres are worked out from the box's offset. Turning the middle by 90 degrees about
    // y carries (2, 0, 0) to (0, 0, -2), giving z = 10 - 2 = 8; doubling the root's scale doubles
    // (2, 0, 10) to (4, 0, 20); reparenting with false keeps the local offset, giving 30 + 2 = 32.
    struct Case {
        const char* name;
        std::function<void(Chain&)> change;
        Vector3 newCentre;
        float depth = 3;  // entities from the root to the box
    };
    // The box sits 2 along x from the middle entity, which sits at (0, 0, 10) from the root.
    const Case cases[] = {
        {"the box itself", [](Chain& c) { c.leaf->transform().SetLocalPosition({2, 3, 0}); }, {2, 3, 10}},
        {"its grandparent", [](Chain& c) { c.root->transform().SetPosition({0, 5, 0}); }, {2, 5, 10}},
        {"its parent turning", [](Chain& c) { c.middle->transform().SetLocalEulerAngles({0, 90, 0}); }, {0, 0, 8}},
        {"its grandparent growing", [](Chain& c) { c.root->transform().SetLocalScale({2, 2, 2}); }, {4, 0, 20}},
        {"a new parent", [](Chain& c) { c.leaf->transform().SetParent(&c.other->transform(), false); }, {32, 0, 0}},
        {"the top of a deep chain", [](Chain& c) { c.root->transform().SetPosition({0, 7, 0}); }, {2, 7, 10}, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene local;
        Chain chain{};
        chain.root = &local.CreateEntity("Root");
        chain.other = &local.CreateEntity("Other");
        chain.other->transform().SetPosition({30, 0, 0});
        chain.middle = &local.CreateEntity("Middle", &chain.root->transform());
        chain.middle->transform().SetLocalPosition({0, 0, 10});
        Entity* parent = chain.middle;
        // Root, middle and box already make 3, so a depth of 12 adds 9 links. They have no offset
        // of their own, which keeps the box at the same starting centre in every case.
        for (int extra = 3; extra < c.depth; ++extra) parent = &local.CreateEntity("Link", &parent->transform());
        chain.leaf = &local.CreateEntity("Box", &parent->transform());
        chain.leaf->transform().SetLocalPosition({2, 0, 0});
        auto& box = chain.leaf->AddComponent<BoxCollider>(Vector3{0.5f, 0.5f, 0.5f});
        local.Step(1, kStep);
        const Vector3 oldCentre{2, 0, 10};
        // Querying before the change matters: the later queries must then give a new answer after
        // the old position has already been looked up.
        ASSERT_THAT(Physics::OverlapSphere(local, oldCentre, 0.1f), ElementsAre(&box));

        c.change(chain);
        EXPECT_THAT(Physics::OverlapSphere(local, c.newCentre, 0.1f), ElementsAre(&box));
        EXPECT_TRUE(Physics::OverlapSphere(local, oldCentre, 0.1f).empty());
        // And a step later, where the step put it.
        local.Step(1, kStep);
        EXPECT_THAT(Physics::OverlapSphere(local, c.newCentre, 0.1f), ElementsAre(&box));
    }
}

// Between steps nothing moved: queries answer the same, however many there are, and a body
// moved by the step is found where the step left it.
TEST_F(QueryTest, QueriesBetweenStepsSeeWhatTheLastStepLeft) {
    FlatGround();
    Entity& ball = Ball("Ball", {0, 3, 0});
    Entity& sensor = scene.CreateEntity("Sensor", &ball.transform());
    // The sensor encloses the ball and follows it as a child. The ray ignores it as a trigger and
    // must hit the ball's top, 0.5 above the centre, not the sensor's at 1.0.
    sensor.AddComponent<SphereCollider>(1.0f).SetIsTrigger(true);
    // Twenty steps are about 0.4 s, a fall of roughly 0.8, so the ball is still in the air at the
    // end and moves in every step.
    for (int i = 0; i < 20; ++i) {
        Steps(1);
        const Vector3 centre = ball.transform().position();
        for (int query = 0; query < 3; ++query) {
            RaycastHit hit;
            ASSERT_TRUE(world().Raycast(centre + Vector3(0, 5, 0), Vector3::Down(), hit, 10));
            EXPECT_EQ(hit.entity.Get(), &ball);
            EXPECT_NEAR(hit.point.y, centre.y + 0.5f, 1e-3f);
            // A point 0.9 to the side is outside the ball's radius of 0.5 but inside the sensor's
            // 1.0, so the single result shows that the child moved along with its parent.
            EXPECT_EQ(world().OverlapSphere(centre + Vector3(0.9f, 0, 0), 0.05f, Layers::kEverything,
                                            QueryTriggers::kCollide).size(), 1u);
        }
    }
}

TEST_F(QueryTest, RefittingACapsuleChangesWhatARayHits) {
    Entity& player = CapsuleBody("Player", {0, 0, 0}, 0.3f, 1.0f);
    // There is no ground in this test, so a dynamic body would fall away during the step.
    player.GetComponent<Rigidbody>()->SetIsKinematic(true);
    auto& capsule = *player.GetComponent<CapsuleCollider>();
    Steps(1);
    const Vector3 overhead{-3, 1.2f, 0};  // a ray at head height of a tall animal
    EXPECT_FALSE(world().Raycast(overhead, Vector3::Right(), 10));
    // Height 2 centred at y = 1 spans 0 to 2, so the ray at 1.2 now meets the straight side at x =
    // -0.3, 2.7 from its start. A radius of 0.6 later brings that to 2.4.
    capsule.SetHeight(2.0f);
    capsule.SetCenter({0, 1, 0});
    RaycastHit hit;
    ASSERT_TRUE(world().Raycast(overhead, Vector3::Right(), hit, 10));
    EXPECT_EQ(hit.entity.Get(), &player);
    EXPECT_EQ(hit.rigidbody.Get(), player.GetComponent<Rigidbody>());
    EXPECT_NEAR(hit.distance, 2.7f, 1e-3f);
    capsule.SetRadius(0.6f);
    ASSERT_TRUE(world().Raycast(overhead, Vector3::Right(), hit, 10));
    EXPECT_NEAR(hit.distance, 2.4f, 1e-3f);
}

TEST_F(QueryTest, MeshColliderIsHitAndScaleApplies) {
    Entity& floor = scene.CreateEntity("Floor");
    floor.AddComponent<MeshCollider>(std::vector<Vector3>{{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}},
                                     std::vector<int>{0, 2, 1, 0, 3, 2});
    // The scale is set after the collider is added and stretches the quad from -1..1 to -3..3. The
    // ray at 2.5 would miss the unscaled mesh, and 3.5 lies past the scaled edge. The point (2.5,
    // 2.5) also falls on the diagonal that the two triangles share.
    floor.transform().SetLocalScale({3, 1, 3});
    RaycastHit hit;
    ASSERT_TRUE(world().Raycast({2.5f, 5, 2.5f}, Vector3::Down(), hit));
    EXPECT_NEAR(hit.distance, 5.0f, 1e-4f);
    EXPECT_FALSE(world().Raycast({3.5f, 5, 0}, Vector3::Down()));
}

}  // namespace
}  // namespace fp::test
