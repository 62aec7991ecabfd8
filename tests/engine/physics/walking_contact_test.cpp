#include <gmock/gmock.h>
#include <gtest/gtest.h>


#include "tests/engine/physics/PhysicsFixture.h"

namespace fp::test {
namespace {

class WalkingContactTest : public PhysicsTest {};

// A body walking up a slope keeps one contact with it: the game reads a fresh contact
// enter as "landed", so a pair that flickers would cut every jump short.
TEST_F(WalkingContactTest, AWalkUpASlopeIsOneUnbrokenContact) {
    Terrain(65, 2.0f, [](int, int z) { return 0.12f * static_cast<float>(z); },
            {-64, 0, -64});
    Entity& walker = CapsuleBody("Walker", {0, 2, -40});
    auto& probe = walker.AddComponent<Probe>();
    auto* body = walker.GetComponent<Rigidbody>();
    Steps(60);  // settle
    probe.log.clear();
    struct Pusher : Component {
        Rigidbody* body = nullptr;
        void OnPhysicsTick() override {
            Vector3 v = body->velocity();
            body->SetVelocity({0, v.y, 5});
        }
    };
    walker.AddComponent<Pusher>().body = body;
    Steps(600);
    EXPECT_THAT(probe.Changes(), ::testing::IsEmpty())
        << "first change: " << (probe.Changes().empty() ? "" : probe.Changes().front());
}

}  // namespace
}  // namespace fp::test
