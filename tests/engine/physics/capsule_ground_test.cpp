// Capsules resting on terrain and meshes, in every direction, and pushed out when sunk into them.
#include <cmath>

#include "engine/physics/MeshCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace fp::test {
namespace {

using CapsuleGroundTest = PhysicsTest;

enum class Ground { kFlatTerrain, kSlopedTerrain, kMesh };

struct RestCase {
    const char* name;
    Ground ground;
    int direction;
    float startHeight;  // of the capsule's centre above the ground under it
};

constexpr float kSlope = 0.25f;  // rise per unit along x
constexpr float kRadius = 0.5f;
constexpr float kHeight = 2.0f;

TEST_F(CapsuleGroundTest, CapsuleComesToRestOnTheSurfaceInEveryDirection) {
    const RestCase cases[] = {
        {"upright on terrain", Ground::kFlatTerrain, CapsuleCollider::kY, 1.5f},
        {"lying along x on terrain", Ground::kFlatTerrain, CapsuleCollider::kX, 1.0f},
        {"lying along z on a slope", Ground::kSlopedTerrain, CapsuleCollider::kZ, 1.0f},
        {"lying along x down a slope", Ground::kSlopedTerrain, CapsuleCollider::kX, 1.2f},
        {"upright on a mesh", Ground::kMesh, CapsuleCollider::kY, 1.5f},
        {"lying along z on a mesh", Ground::kMesh, CapsuleCollider::kZ, 1.0f},
        // Its core segment starts through the surface: only a penetration direction lifts it.
        {"sunk upright into terrain", Ground::kFlatTerrain, CapsuleCollider::kY, 0.9f},
        {"sunk lying into a mesh", Ground::kMesh, CapsuleCollider::kX, 0.3f},
    };
    // Each case on its own patch of ground, 40 units from the next, all stepped together.
    struct Placed {
        const RestCase* c;
        Entity* capsule;
        Probe* probe;
        float originX;
        float slope;
    };
    std::vector<Placed> placed;
    float originX = 0;
    for (const RestCase& c : cases) {
        const float slope = c.ground == Ground::kSlopedTerrain ? kSlope : 0.0f;
        if (c.ground == Ground::kMesh) {
            Entity& floor = scene.CreateEntity("Ground");
            floor.transform().SetPosition({originX + 16, 0, 0});
            floor.AddComponent<MeshCollider>(
                std::vector<Vector3>{{-8, 0, -8}, {8, 0, -8}, {8, 0, 8}, {-8, 0, 8}},
                std::vector<int>{0, 2, 1, 0, 3, 2});
        } else {
            // Samples 2 units apart from originX: the surface is slope * (x - originX).
            Terrain(17, 2.0f, [slope](int x, int) { return slope * 2.0f * static_cast<float>(x); },
                    {originX, 0, -16});
        }
        const Vector3 start(originX + 16.3f, 0, 0.7f);
        Entity& e = scene.CreateEntity("Capsule");
        e.transform().SetPosition(start +
                                  Vector3(0, slope * (start.x - originX) + c.startHeight, 0));
        e.AddComponent<CapsuleCollider>(kRadius, kHeight, Vector3::Zero(), c.direction);
        e.AddComponent<Rigidbody>().SetConstraints(RigidbodyConstraints::kFreezeRotation);
        placed.push_back({&c, &e, &e.AddComponent<Probe>(), originX, slope});
        originX += 40;
    }

    Steps(100);
    for (const Placed& p : placed) {
        const RestCase& c = *p.c;
        Entity& e = *p.capsule;
        Probe& probe = *p.probe;
        SCOPED_TRACE(c.name);
        const float slope = p.slope;
        auto surface = [&p](Vector3 at) { return p.slope * (at.x - p.originX); };
        Vector3 axis;
        axis[c.direction] = 0.5f * kHeight - kRadius;
        const Vector3 centre = e.transform().position();
        // Height of the lower end of the core segment over the surface, across the slope.
        const float cosine = 1.0f / std::sqrt(1.0f + slope * slope);
        float clearance = 1e9f;
        for (const Vector3 end : {centre + axis, centre - axis}) {
            clearance = std::min(clearance, (end.y - surface(end)) * cosine);
        }
        EXPECT_NEAR(clearance, kRadius, 0.03f);
        EXPECT_GT(probe.Count("contact stay Ground"), 50);
        EXPECT_LT(e.GetComponent<Rigidbody>()->velocity().Magnitude(), 0.1f);
    }
}

}  // namespace
}  // namespace fp::test
