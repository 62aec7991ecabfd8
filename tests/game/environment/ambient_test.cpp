/*
 * Runs small scenes through simulated time and checks props and short-lived visuals: a crate woken
 * by a hit, siblings renamed by their count, a swaying badge, timed hiding and a ragdoll switch.
 * The crate tests share a fixture with ground and camera; a test adds a crate, lets it settle,
 * then drops a ball on it or calls Wake directly. The other tests build their own scene. Settings
 * are written right after a component is added, before the scene steps again.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/environment/BackAndForth.h"
#include "game/environment/DisableEntity.h"
#include "game/environment/MoveLeftRight.h"
#include "game/environment/NameAppendIndex.h"
#include "game/environment/RagdollSwitcher.h"
#include "game/environment/WakeOnTouch.h"

namespace fp::test {
namespace {

constexpr float kStep = 0.02f;

// A crate resting on flat ground at the origin, a camera to judge the reset by.
class PropTest : public ::testing::Test {
protected:
    PropTest() {
        Entity& ground = scene.CreateEntity("Ground");
        // The box is 1 unit thick and centred at -0.5, so its top face lies at y = 0, where the
        // crate stands.
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>(Vector3(200, 1, 200));
        Entity& eye = scene.CreateEntity("Camera");
        eye.SetTag("MainCamera");
        eye.AddComponent<Camera>();
        camera = &eye.transform();
        camera->SetPosition({0, 2, -10});
    }

    WakeOnTouch& Crate(bool resetPlacement = false) {
        Entity& crate = scene.CreateEntity("Crate");
        crate.transform().SetPosition({0, 0.5f, 0});
        crate.AddComponent<BoxCollider>(Vector3(1, 1, 1));
        crate.AddComponent<Rigidbody>().SetMass(2);
        // A loose piece on one corner of the top.
        Entity& lid = scene.CreateEntity("Lid", &crate.transform());
        // Local 0.6 less half the lid's height of 0.2 gives 0.5, the crate's top face, so the lid
        // starts in contact instead of falling or overlapping.
        lid.transform().SetLocalPosition({0.3f, 0.6f, 0.3f});
        lid.AddComponent<BoxCollider>(Vector3(0.3f, 0.2f, 0.3f));
        lid.AddComponent<Rigidbody>();
        auto& wake = crate.AddComponent<WakeOnTouch>();
        wake.resetPlacement = resetPlacement;
        return wake;
    }

    // A ball dropped on the crate's bare corner from `height` above it.
    Entity& Drop(float height, const char* tag) {
        // The crate's top is at y = 1 and the ball's radius is 0.2, so a centre at 1.2 + height
        // leaves exactly that height to fall. In x and z the ball spans -0.5 to -0.1 and the lid
        // 0.15 to 0.45, so they do not meet on the way down.
        Entity& ball = scene.CreateEntity("Ball");
        ball.SetTag(tag);
        ball.transform().SetPosition({-0.3f, 1.2f + height, -0.3f});
        ball.AddComponent<SphereCollider>(0.2f);
        ball.AddComponent<Rigidbody>();
        return ball;
    }

    void Seconds(float s) { scene.Advance(s, kStep); }

    Scene scene;
    Transform* camera = nullptr;
};

// The first two cases differ only in height and the first and third only in tag, so speed and tag
// are each shown to decide the result alone.
TEST_F(PropTest, OnlyThePlayerOrAHardEnoughHitWakesTheProp) {
    struct Case {
        float height;
        const char* tag;
        bool wakes;
    };
    // A fall of h meets the lid at sqrt(2 g h): 0.1 -> 1.4, 3 -> 7.7 (minForce is 5).
    const Case cases[] = {{0.1f, "Untagged", false}, {3.0f, "Untagged", true}, {0.1f, "Player", true}};
    for (const Case& c : cases) {
        WakeOnTouch& crate = Crate();
        Seconds(0.1f);
        Entity& ball = Drop(c.height, c.tag);
        // A fall of 3 takes sqrt(2 * 3 / 9.81), about 0.78 s, so one second covers the slowest
        // case.
        Seconds(1.0f);
        EXPECT_EQ(crate.activated, c.wakes) << "fall " << c.height << " by " << c.tag;
        // The next crate is created at the same spot, so the old bodies have to go first or they
        // would overlap it.
        scene.Destroy(crate.entity());
        scene.Destroy(ball);
        Seconds(0.1f);
    }
}

TEST_F(PropTest, ThePlayersPushSendsThePropUpAndAway) {
    WakeOnTouch& crate = Crate();
    Seconds(0.1f);
    // The player's point is level with the crate's centre, so the upward speed must come from Wake
    // itself. No step runs before the velocity is read, so gravity has not yet reduced it.
    crate.Wake({-3, 0.5f, 0}, true);
    const Vector3 v = crate.GetComponent<Rigidbody>()->velocity();
    EXPECT_GT(v.x, 0.5f) << "away from the player";
    EXPECT_GT(v.y, 0.5f) << "and up";
    EXPECT_TRUE(crate.GetComponent<Rigidbody>()->useGravity());
}

TEST_F(PropTest, PutBackOnlyOnceTheCameraIsThirtyUnitsAwayAndWhole) {
    WakeOnTouch& crate = Crate(true);
    Seconds(0.1f);
    Transform& lid = crate.transform().GetChild(0)->entity().transform();
    // Read after the settling time, so the later comparison is with where the lid really rested.
    const Vector3 lidRest = lid.position();
    crate.Wake({-3, 0.5f, 0}, true);
    Seconds(20);
    EXPECT_TRUE(crate.activated) << "the camera is within 30 units: never put back";
    const Vector3 fallen = crate.transform().position();
    EXPECT_GT((fallen - Vector3(0, 0.5f, 0)).Magnitude(), 0.3f) << "the push moved it";

    // The camera goes from about 10 units away to about 60, crossing the limit of 30.
    camera->SetPosition({0, 2, -60});
    Seconds(1.05f);
    EXPECT_FALSE(crate.activated) << "checked once a second";
    // Settling in the steps since may move it by millimetres.
    EXPECT_LT((crate.transform().position() - Vector3(0, 0.5f, 0)).Magnitude(), 0.02f);
    EXPECT_LT((lid.position() - lidRest).Magnitude(), 0.02f) << "its pieces come back too";
    Rigidbody& body = *crate.GetComponent<Rigidbody>();
    EXPECT_TRUE(body.useGravity()) << "not left weightless";
    EXPECT_LT(body.velocity().Magnitude(), 0.2f);

    // Ready to wake again.
    crate.Wake({-3, 0.5f, 0}, true);
    EXPECT_TRUE(crate.activated);
}

// The number is a count, not a position: three logs under one parent all become "Log 3". A log
// renamed early must therefore not lower the count that the later ones take.
TEST(NameAppendIndex, CountsEverySiblingWithItsNameAndNeedsAParent) {
    Scene scene;
    Entity& shelf = scene.CreateEntity("Shelf");
    for (int i = 0; i < 3; ++i) {
        scene.CreateEntity("Log", &shelf.transform()).AddComponent<NameAppendIndex>();
    }
    scene.CreateEntity("Stone", &shelf.transform());
    Entity& alone = scene.CreateEntity("Log");
    alone.AddComponent<NameAppendIndex>();
    scene.Step(2, kStep);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(shelf.GetChild(i).name(), "Log 3");
    EXPECT_EQ(shelf.GetChild(3).name(), "Stone");
    EXPECT_EQ(alone.name(), "Log");
    EXPECT_EQ(alone.GetComponent<NameAppendIndex>(), nullptr) << "removes itself either way";
}

TEST(MoveLeftRight, SwaysBetweenItsPlaceAndTheLeftAndNeverCreeps) {
    Scene scene;
    Entity& badge = CreateUiEntity(scene, "Badge");
    auto& rect = *badge.GetComponent<RectTransform>();
    rect.anchoredPosition = {100, 20};
    auto& sway = badge.AddComponent<MoveLeftRight>();
    sway.xPosDecVal = 10;
    sway.animTime = 0.5f;
    // Switched off while its start is still pending, then on again: one sway, not two.
    scene.Advance(0.2f, kStep);
    badge.SetActive(false);
    badge.SetActive(true);
    // Extremes start beyond reachable positions, so the first sample replaces both. The 300 steps
    // cover 6 s, twelve times animTime, long enough for a drift to show.
    float lowest = 1e9f, highest = -1e9f;
    for (int i = 0; i < 300; ++i) {
        scene.Step(1, kStep);
        lowest = std::min(lowest, rect.anchoredPosition.x);
        highest = std::max(highest, rect.anchoredPosition.x);
    }
    EXPECT_NEAR(lowest, 90, 0.5f);
    EXPECT_NEAR(highest, 100, 0.01f);
    // No step follows the switch-off, so the position has to be restored during the disable
    // itself.
    badge.SetActive(false);
    EXPECT_EQ(rect.anchoredPosition.x, 100) << "put back where it stood";
    EXPECT_EQ(rect.anchoredPosition.y, 20);
}

TEST(ShownForAWhile, ARepeatedShowStartsTheTimeAgain) {
    Scene scene;
    Entity& hint = scene.CreateEntity("Hint");
    auto& show = hint.AddComponent<BackAndForth>();
    show.Activate();
    scene.Advance(3, kStep);
    show.Activate();
    // Six seconds have passed since the first show but three since the second, so a timer left
    // over from the first would have hidden the hint by now.
    scene.Advance(3, kStep);
    EXPECT_TRUE(hint.activeSelf()) << "four seconds from the second show";
    scene.Advance(1.2f, kStep);
    EXPECT_FALSE(hint.activeSelf());

    Entity& spark = scene.CreateEntity("Spark");
    spark.AddComponent<DisableEntity>().disableDelay = 1;
    scene.Advance(0.6f, kStep);
    spark.SetActive(false);
    spark.SetActive(true);
    // At 1.2 s in total but 0.6 s since the re-enable, the spark must still show; 0.5 s more
    // passes the delay of 1.
    scene.Advance(0.6f, kStep);
    EXPECT_TRUE(spark.activeSelf()) << "the earlier delay went with the disable";
    scene.Advance(0.5f, kStep);
    EXPECT_FALSE(spark.activeSelf());
}

TEST(RagdollSwitcher, LimbsFollowTheSwitch) {
    Scene scene;
    Entity& body = scene.CreateEntity("Body");
    auto& ragdoll = body.AddComponent<RagdollSwitcher>();
    Entity& arm = scene.CreateEntity("Arm", &body.transform());
    auto& armBox = arm.AddComponent<BoxCollider>(Vector3(0.2f, 1, 0.2f));
    auto& armBody = arm.AddComponent<Rigidbody>();
    // The hand sits two levels below the body and is inactive before its collider is added, so the
    // switch has to search the whole hierarchy, inactive entities included.
    Entity& hand = scene.CreateEntity("Hand", &arm.transform());
    hand.SetActive(false);
    auto& handBox = hand.AddComponent<BoxCollider>(Vector3(0.2f, 0.2f, 0.2f));
    for (bool enable : {true, false, true}) {
        ragdoll.EnableRagdoll(enable);
        EXPECT_EQ(armBox.enabled(), enable);
        EXPECT_EQ(handBox.enabled(), enable) << "inactive limbs switch too";
        EXPECT_EQ(armBody.isKinematic(), !enable);
    }
}

}  // namespace
}  // namespace fp::test
