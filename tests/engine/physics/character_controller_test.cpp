#include <gtest/gtest.h>

#include <vector>

#include "engine/core/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"

namespace fp::test {
namespace {

// Records the hits its entity's controller reports.
class HitLog : public Component, public ControllerHitReceiver {
public:
    void OnControllerColliderHit(const ControllerHit& hit) override { hits.push_back(hit); }
    std::vector<ControllerHit> hits;
};

// A floor 100 by 100 with its top at y = 0.
class CharacterControllerTest : public ::testing::Test {
protected:
    CharacterControllerTest() {
        PhysicsWorld::Of(scene);
        Box({0, -0.5f, 0}, {100, 1, 100});
    }
    Entity& Box(Vector3 position, Vector3 size, Quaternion rotation = Quaternion::Identity()) {
        Entity& box = scene.CreateEntity("Box");
        box.transform().SetPositionAndRotation(position, rotation);
        box.AddComponent<BoxCollider>(size);
        return box;
    }
    // A capsule 2 high and 0.5 round with its feet at `feet`.
    CharacterController& Character(Vector3 feet = {0, 0, 0}) {
        Entity& entity = scene.CreateEntity("Character");
        entity.transform().SetPosition(feet);
        return entity.AddComponent<CharacterController>();
    }
    Scene scene;
};

// Walks `frames` frames at `speed` units per second along +x with gravity, as a game would.
void Walk(Scene& scene, CharacterController& character, float speed, int frames) {
    for (int i = 0; i < frames; ++i) {
        scene.Step(1);
        const float dt = scene.time().deltaTime();
        character.Move(Vector3{speed, -9.81f, 0} * dt);
    }
}

TEST_F(CharacterControllerTest, StandsOnTheFloorAndFallsWithoutIt) {
    CharacterController& standing = Character({0, 0.5f, 0});
    CharacterController& falling = Character({60, 3, 0});  // past the floor's edge
    for (int i = 0; i < 30; ++i) {
        scene.Step(1);
        standing.Move({0, -0.2f, 0});
        falling.Move({0, -0.2f, 0});
    }
    EXPECT_TRUE(standing.isGrounded());
    EXPECT_NEAR(standing.transform().position().y, 0, 0.05f);
    EXPECT_TRUE(standing.collisionFlags() & kCollidedBelow);
    EXPECT_FALSE(falling.isGrounded());
    EXPECT_NEAR(falling.transform().position().y, 3 - 30 * 0.2f, 1e-3f);
    EXPECT_NEAR(falling.velocity().y, -0.2f * 60, 1e-2f);
}

TEST_F(CharacterControllerTest, WallsStopItAndLetItSlideAlong) {
    Box({3, 1, 0}, {1, 2, 20});  // a wall facing -x, its face at x = 2.5
    CharacterController& character = Character();
    auto& log = character.entity().AddComponent<HitLog>();
    for (int i = 0; i < 120; ++i) {
        scene.Step(1);
        character.Move(Vector3{3, -1, 3} * scene.time().deltaTime());
    }
    const Vector3 at = character.transform().position();
    EXPECT_NEAR(at.x, 2.5f - 0.5f, 0.05f);  // against the face
    EXPECT_GT(at.z, 4.0f);                   // still sliding along it
    EXPECT_TRUE(character.collisionFlags() & kCollidedSides);
    bool wallHit = false;
    for (const ControllerHit& hit : log.hits) {
        if (hit.moveDirection.y == 0) {
            wallHit = true;
            EXPECT_NEAR(hit.normal.x, -1, 1e-3f);
        }
    }
    EXPECT_TRUE(wallHit);
}

TEST_F(CharacterControllerTest, ClimbsLedgesUpToTheStepOffsetAndSlopesUpToTheLimit) {
    struct Case {
        const char* name;
        float ledge;  // height of a ledge starting at x = 2, or 0 for a slope
        float slopeDegrees;
        bool climbs;
    };
    const Case cases[] = {
        {"low ledge", 0.25f, 0, true},
        {"high ledge", 0.45f, 0, false},
        {"gentle slope", 0, 30, true},
        {"steep slope", 0, 60, false},
    };
    for (const Case& c : cases) {
        scene.Load([](Scene&) {});
        PhysicsWorld::Of(scene);
        Box({0, -0.5f, 0}, {100, 1, 100});
        if (c.ledge > 0) {
            Box({7, c.ledge * 0.5f, 0}, {10, c.ledge, 10});
        } else {
            // A long ramp whose foot is at x = 2.
            const float a = c.slopeDegrees * math::kDeg2Rad;
            const Vector3 centre{2 + 10 * std::cos(a), 10 * std::sin(a) - 0.5f * std::cos(a), 0};
            Box(centre, {20, 1, 10}, Quaternion::Euler(0, 0, c.slopeDegrees));
        }
        CharacterController& character = Character({0, 0.02f, 0});
        Walk(scene, character, 3, 120);  // 6 units if nothing stops it
        const float x = character.transform().position().x;
        if (c.climbs) {
            EXPECT_GT(x, 4.5f) << c.name;
            EXPECT_GT(character.transform().position().y, 0.2f) << c.name;
        } else {
            EXPECT_LT(x, 2.0f) << c.name;
        }
    }
}

}  // namespace
}  // namespace fp::test
