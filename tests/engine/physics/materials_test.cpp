#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "tests/engine/physics/PhysicsFixture.h"

namespace fp::test {
namespace {

class MaterialTest : public PhysicsTest {
protected:
    // A ground slab with its top at y = 0 around x, and a ball above it.
    Entity& Slab(float x, PhysicsMaterial material) {
        Entity& slab = Box("Slab", {x, -0.5f, 0}, {4, 1, 4});
        slab.GetComponent<Collider>()->SetMaterial(material);
        return slab;
    }
    // Highest point of each ball's centre after it first rises off the ground.
    std::vector<float> ReboundApexes(const std::vector<Entity*>& balls, int steps) {
        std::vector<float> apex(balls.size(), 0.0f);
        std::vector<bool> rising(balls.size(), false);
        for (int i = 0; i < steps; ++i) {
            Steps(1);
            for (std::size_t b = 0; b < balls.size(); ++b) {
                if (balls[b]->GetComponent<Rigidbody>()->velocity().y > 0) rising[b] = true;
                if (rising[b]) apex[b] = std::max(apex[b], balls[b]->transform().position().y);
            }
        }
        return apex;
    }
};

struct BounceCase {
    float ball;
    float ground;
    float expectedApex;  // of the centre, dropped from 5.5 (a 5 m fall onto y = 0)
};

TEST_F(MaterialTest, TheBouncierSurfaceSetsTheRebound) {
    // Energy comes back as bounciness squared: 0.8 returns 64 % of the 5 m fall.
    const BounceCase cases[] = {
        {0, 0, 0.5f},
        {0.8f, 0, 0.5f + 0.64f * 5},
        {0, 0.8f, 0.5f + 0.64f * 5},
        {0.5f, 0.8f, 0.5f + 0.64f * 5},
        {0.5f, 0, 0.5f + 0.25f * 5},
    };
    std::vector<Entity*> balls;
    float x = 0;
    for (const BounceCase& c : cases) {
        Slab(x, {0.5f, c.ground});
        Entity& ball = Ball("Ball", {x, 5.5f, 0});
        ball.GetComponent<Collider>()->SetMaterial({0.5f, c.ball});
        balls.push_back(&ball);
        x += 10;
    }
    const std::vector<float> apexes = ReboundApexes(balls, 150);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(::testing::Message()
                     << "ball " << cases[i].ball << " ground " << cases[i].ground);
        EXPECT_NEAR(apexes[i], cases[i].expectedApex, 0.35f);
    }
}

TEST_F(MaterialTest, FrictionDecidesHowFarASlidingBoxGoes) {
    Entity& floor = Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
    floor.GetComponent<Collider>()->SetMaterial({1, 0});
    auto crate = [this](float z, float friction) -> Rigidbody& {
        Entity& box = Box("Crate", {0, 0.5f, z}, {1, 1, 1});
        box.GetComponent<Collider>()->SetMaterial({friction, 0});
        auto& rb = box.AddComponent<Rigidbody>();
        rb.SetConstraints(RigidbodyConstraints::kFreezeRotation);
        return rb;
    };
    Rigidbody& slippery = crate(-3, 0);
    Rigidbody& rough = crate(3, 1);
    Steps(5);
    slippery.SetVelocity({4, 0, 0});
    rough.SetVelocity({4, 0, 0});
    Steps(100);
    EXPECT_GT(slippery.position().x, 7.5f);  // keeps its 4 m/s for the whole 2 s
    EXPECT_LT(rough.position().x, 1.5f);     // 4 m/s against about 9.8 m/s^2 stops within a metre
}

TEST_F(MaterialTest, AMaterialSetOnALiveColliderTakesEffect) {
    Slab(0, {});
    Entity& ball = Ball("Ball", {0, 5.5f, 0});
    Steps(2);  // the ball is in the world with the dead default
    ball.GetComponent<Collider>()->SetMaterial({0.5f, 0.8f});
    EXPECT_GT(ReboundApexes({&ball}, 150).front(), 3.0f);
}

TEST_F(MaterialTest, OutOfRangeValuesAreClamped) {
    Entity& box = Box("Crate", {0, 0, 0}, {1, 1, 1});
    auto& collider = *box.GetComponent<Collider>();
    collider.SetMaterial({-1, 3});
    EXPECT_EQ(collider.material().friction, 0.0f);
    EXPECT_EQ(collider.material().bounciness, 1.0f);
}

}  // namespace
}  // namespace fp::test
