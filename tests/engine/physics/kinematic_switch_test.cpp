#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsFixture.h"

namespace fp::test {
namespace {

using KinematicSwitchTest = PhysicsTest;

// A thrown object: held kinematic, then made dynamic and pushed in the same frame, either as
// soon as it is made or after it has been held for a while.
TEST_F(KinematicSwitchTest, APushInTheFrameABodyTurnsDynamicUsesItsOwnMass) {
    struct Case {
        const char* what;
        int heldSteps;
        ForceMode mode;
        Vector3 push;
        float expectedSpeed;
    };
    const Case cases[] = {
        {"impulse on a fresh body", 0, ForceMode::kImpulse, {0, 0, 12}, 4},
        {"impulse after being held", 5, ForceMode::kImpulse, {0, 0, 12}, 4},
        {"velocity change after being held", 5, ForceMode::kVelocityChange, {0, 0, 6}, 6},
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Entity& e = Ball("Thrown", {x, 10, 0});
        x += 10;
        auto& rb = *e.GetComponent<Rigidbody>();
        rb.SetMass(3);
        rb.SetUseGravity(false);
        rb.SetIsKinematic(true);
        Steps(c.heldSteps);
        rb.SetIsKinematic(false);
        rb.AddForce(c.push, c.mode);
        Steps(1);
        EXPECT_NEAR(rb.velocity().z, c.expectedSpeed, 1e-3f);
        Steps(10);
        EXPECT_NEAR(rb.velocity().z, c.expectedSpeed, 1e-3f);  // and keeps it
    }
}

TEST_F(KinematicSwitchTest, ABodyMadeKinematicIgnoresPushesAtOnce) {
    Entity& e = Ball("Held", {0, 10, 0});
    auto& rb = *e.GetComponent<Rigidbody>();
    rb.SetUseGravity(false);
    Steps(2);
    rb.SetIsKinematic(true);
    rb.AddForce({0, 0, 10}, ForceMode::kImpulse);
    rb.SetVelocity({0, 0, 5});
    Steps(5);
    EXPECT_NEAR(e.transform().position().z, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace fp::test
