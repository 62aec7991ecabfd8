#include <gtest/gtest.h>

#include <cmath>

#include "content/World.h"
#include "content/quests/QuestChain.h"
#include "content/world/IslandRegions.h"
#include "content/world/IslandWorld.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/gameflow/GameController.h"

namespace fp::content {
namespace {

TEST(IslandTerrainTest, TheSameSeedGivesTheSameIslandAndAnotherSeedAnother) {
    IslandLayout layout;
    layout.resolution = 65;
    layout.cellSize = 24;
    IslandTerrain a(layout, 7), b(layout, 7), c(layout, 8);
    EXPECT_EQ(a.heights(), b.heights());
    EXPECT_NE(a.heights(), c.heights());
}

TEST(IslandTerrainTest, BiomesSitWhereTheLayoutPutsThem) {
    const IslandTerrain& terrain = IslandWorld::Terrain();
    const IslandLayout& L = terrain.layout();
    const float half = L.HalfSize();
    EXPECT_GT(terrain.HeightAt(L.valleyCentre.x, L.valleyCentre.y), L.lakeLevel) << "the valley is dry";
    EXPECT_FALSE(terrain.IsUnderWater(L.valleyCentre.x, L.valleyCentre.y));
    EXPECT_LT(terrain.HeightAt(L.lakeCentre.x, L.lakeCentre.y), L.lakeLevel - 2) << "the lake has depth";
    EXPECT_TRUE(terrain.IsUnderWater(L.lakeCentre.x, L.lakeCentre.y));
    EXPECT_LT(terrain.HeightAt(half * 0.99f, 0), L.seaLevel) << "the edge of the island is sea";
    EXPECT_LT(terrain.HeightAt(L.lavaCentre.x, L.lavaCentre.y), L.lavaLevel) << "lava covers the field";
    EXPECT_GT(terrain.HeightAt(L.highlandCentre.x, L.highlandCentre.y),
              terrain.HeightAt(L.valleyCentre.x, L.valleyCentre.y) + 15)
        << "the highland towers over the valley";
    // Every river point between lake and sea lies under water.
    for (std::size_t i = 1; i + 1 < L.riverPath.size(); ++i) {
        Vector2 p = L.riverPath[i];
        EXPECT_LT(terrain.HeightAt(p.x, p.y), L.lakeLevel) << i;
    }
}

class IslandSceneTest : public ::testing::Test {
protected:
    IslandSceneTest() {
        RegisterResources(scene);
        scene.Load(BuildWorld);
        scene.Step(1);
    }
    ~IslandSceneTest() override {
        scene.Load(nullptr);
        GameController::ResetProcessState();
    }
    Scene scene;
};

TEST_F(IslandSceneTest, SpawnPointsStandOnDryGroundTheRaysCanFind) {
    GameController* controller = GameController::SharedController();
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(controller->playerSpawnPoints.size(), 3u);
    ASSERT_EQ(controller->portPoints.size(), 4u);
    LayerMask ground = scene.layers().GetMask({"Terrain"});
    for (auto& spawn : controller->playerSpawnPoints) {
        Vector3 p = spawn->position();
        RaycastHit hit;
        ASSERT_TRUE(PhysicsWorld::Of(scene).Raycast(p + Vector3{0, 10, 0}, Vector3::Down(), hit, 50, ground));
        EXPECT_TRUE(hit.entity->CompareTag("Terrain"));
        EXPECT_NEAR(hit.point.y, IslandWorld::Terrain().HeightAt(p.x, p.z), 1e-2);
        EXPECT_GT(p.y, hit.point.y);
    }
}

TEST_F(IslandSceneTest, NoGroundBelowTheLakeLevelNearTheLakeIsLeftDry) {
    const IslandTerrain& terrain = IslandWorld::Terrain();
    const IslandLayout& L = terrain.layout();
    LayerMask solid = scene.layers().GetMask({"Terrain", "Water"});
    for (float angle = 0; angle < 360; angle += 15) {
        for (float r = 0; r <= L.lakeRadius * 1.1f; r += 6) {
            float x = L.lakeCentre.x + r * std::sin(angle * math::kDeg2Rad);
            float z = L.lakeCentre.y + r * std::cos(angle * math::kDeg2Rad);
            if (terrain.HeightAt(x, z) >= L.lakeLevel) continue;
            RaycastHit hit;
            ASSERT_TRUE(PhysicsWorld::Of(scene).Raycast({x, 60, z}, Vector3::Down(), hit, 100, solid));
            EXPECT_TRUE(hit.entity->CompareTag("Water")) << x << ", " << z;
        }
    }
}

// Walking in from any side, the ground meets the water's surface without a step: a square
// surface over low land stands out of it as a wall the animal cannot climb. The river, which
// cuts through the banks, is left out.
TEST_F(IslandSceneTest, TheLakeIsReachedFromEverySideWithoutAStep) {
    const IslandTerrain& terrain = IslandWorld::Terrain();
    const IslandLayout& L = terrain.layout();
    const LayerMask solid = scene.layers().GetMask({"Terrain", "Water"});
    constexpr float kStride = 0.5f, kMaxRise = 0.5f;
    for (float angle = 0; angle < 360; angle += 5) {
        const Vector2 way{std::sin(angle * math::kDeg2Rad), std::cos(angle * math::kDeg2Rad)};
        float last = 0;
        bool started = false;
        for (float r = L.lakeRadius * 1.8f; r >= L.lakeRadius * 0.5f; r -= kStride) {
            const Vector2 p = L.lakeCentre + way * r;
            if (terrain.DistanceToRiver(p) < L.riverWidth * 1.6f) {
                started = false;
                continue;
            }
            RaycastHit hit;
            ASSERT_TRUE(
                PhysicsWorld::Of(scene).Raycast({p.x, 80, p.y}, Vector3::Down(), hit, 160, solid));
            if (started) {
                ASSERT_LT(hit.point.y - last, kMaxRise)
                    << "a step at " << p.x << ", " << p.y << " onto " << hit.entity->name();
            }
            last = hit.point.y;
            started = true;
        }
    }
}

// The surface under a point, as the animal's body meets it: the first of ground or water.
RaycastHit SurfaceUnder(Scene& scene, Vector2 p) {
    RaycastHit hit;
    const LayerMask solid = scene.layers().GetMask({"Terrain", "Water"});
    EXPECT_TRUE(PhysicsWorld::Of(scene).Raycast({p.x, 80, p.y}, Vector3::Down(), hit, 160, solid));
    return hit;
}

// A swimmer leaves the lake down the river and follows it all the way to the sea, on water and
// with no ledge on the way; it could swim back up the same way.
TEST_F(IslandSceneTest, ASwimmerFollowsTheRiverFromTheLakeToTheSea) {
    const IslandLayout& L = IslandWorld::Terrain().layout();
    constexpr float kStride = 0.5f, kMaxStep = 0.5f;
    float last = L.lakeLevel;
    for (std::size_t i = 1; i < L.riverPath.size(); ++i) {
        const Vector2 a = L.riverPath[i - 1], b = L.riverPath[i];
        const float length = Vector2::Distance(a, b);
        for (float s = 0; s < length; s += kStride) {
            const Vector2 p = a + (b - a) * (s / length);
            const RaycastHit hit = SurfaceUnder(scene, p);
            ASSERT_NE(hit.entity, nullptr);
            ASSERT_TRUE(hit.entity->CompareTag("Water")) << "dry at " << p.x << ", " << p.y;
            ASSERT_LT(std::fabs(hit.point.y - last), kMaxStep)
                << "a ledge at " << p.x << ", " << p.y << " onto " << hit.entity->name();
            last = hit.point.y;
        }
    }
    EXPECT_NEAR(last, L.seaLevel, kMaxStep) << "the river ends in the sea";
}

// Anywhere along the river, a swimmer can climb out onto either bank and walk back in: the
// banks meet the water's surface instead of standing under its edge as a wall.
TEST_F(IslandSceneTest, TheRiverIsLeftAndEnteredFromEitherBankWithoutAStep) {
    const IslandTerrain& terrain = IslandWorld::Terrain();
    const IslandLayout& L = terrain.layout();
    constexpr float kStride = 0.5f, kMaxStep = 0.5f;
    const float kBank = L.riverWidth * 1.2f;  // the water and the bank that climbs out of it
    for (std::size_t i = 1; i < L.riverPath.size(); ++i) {
        const Vector2 a = L.riverPath[i - 1], b = L.riverPath[i];
        const Vector2 along = (b - a).Normalized(), across{along.y, -along.x};
        for (float s = 0; s < Vector2::Distance(a, b); s += 10) {
            const Vector2 centre = a + along * s;
            // Under the lake's surface, and where the river has come down to the sea.
            if (Vector2::Distance(centre, L.lakeCentre) < L.lakeRadius * 1.3f) continue;
            if (terrain.RiverLevelAt(centre) < L.seaLevel + 1.5f) continue;
            float last = 0;
            for (float t = -kBank; t <= kBank; t += kStride) {
                const RaycastHit hit = SurfaceUnder(scene, centre + across * t);
                ASSERT_NE(hit.entity, nullptr);
                if (t > -kBank) {
                    ASSERT_LT(std::fabs(hit.point.y - last), kMaxStep)
                        << "a step across the river at " << centre.x << ", " << centre.y << ", "
                        << t << " from its middle, onto " << hit.entity->name();
                }
                last = hit.point.y;
            }
        }
    }
}

// The pine forest is where the pines are, so the weapon's quest leads into woods; no trunk
// stands in the water, on the bare volcanic ridge, or where the animal must reach a goal.
TEST_F(IslandSceneTest, TreesGrowInTheirRegionsAndLeaveWaterRidgeAndGoalsClear) {
    const IslandTerrain& terrain = IslandWorld::Terrain();
    const IslandLayout& L = terrain.layout();
    const std::vector<Vector2> spots = QuestAndPickupSpots();
    const Transform* forest = scene.Find("Forest") ? &scene.Find("Forest")->transform() : nullptr;
    ASSERT_NE(forest, nullptr);
    int pinesInForest = 0, pinesElsewhere = 0;
    for (int i = 0; i < forest->childCount(); ++i) {
        const Transform& tree = *forest->GetChild(i);
        const Vector2 p{tree.position().x, tree.position().z};
        EXPECT_FALSE(terrain.IsUnderWater(p.x, p.y)) << p.x << ", " << p.y;
        EXPECT_GT(terrain.DistanceToRiver(p), terrain.RiverSurfaceHalfWidth())
            << p.x << ", " << p.y;
        EXPECT_GT(Vector2::Distance(p, L.lavaCentre), L.lavaRadius * 3) << p.x << ", " << p.y;
        for (Vector2 spot : spots) {
            EXPECT_GT(Vector2::Distance(p, spot), 3.0f)
                << "a tree on the goal at " << spot.x << ", " << spot.y;
        }
        if (tree.entity().name() != "Pine") continue;
        ++(IsInRegion(terrain, IslandRegion::kPineForest, p) ? pinesInForest : pinesElsewhere);
    }
    const float forestArea = math::kPi * L.forestRadius * L.forestRadius;
    const float islandArea = 4 * L.HalfSize() * L.HalfSize();
    const float inside = pinesInForest / forestArea,
                outside = pinesElsewhere / (islandArea - forestArea);
    EXPECT_GT(inside, outside * 20)
        << pinesInForest << " pines in the forest, " << pinesElsewhere << " elsewhere";
}

TEST_F(IslandSceneTest, WaterAndLavaAreTaggedSolidSurfacesAtTheirLevels) {
    const IslandLayout& L = IslandWorld::Terrain().layout();
    RaycastHit hit;
    ASSERT_TRUE(PhysicsWorld::Of(scene).Raycast({L.lakeCentre.x, 50, L.lakeCentre.y}, Vector3::Down(),
                                                hit, 100));
    EXPECT_TRUE(hit.entity->CompareTag("Water"));
    EXPECT_NEAR(hit.point.y, L.lakeLevel, 1e-2);
    ASSERT_TRUE(PhysicsWorld::Of(scene).Raycast({L.lavaCentre.x, 100, L.lavaCentre.y}, Vector3::Down(),
                                                hit, 200));
    EXPECT_TRUE(hit.entity->CompareTag("Lava"));
    EXPECT_NEAR(hit.point.y, L.lavaLevel, 1e-2);
}

}  // namespace
}  // namespace fp::content
