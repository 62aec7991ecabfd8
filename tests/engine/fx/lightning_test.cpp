/*
 * Drives a LightningStrike through a Scene and watches its three effects: the light's flash, the
 * bolt's points and fading, and the delayed thunder. A strike takes effect at once on light and
 * bolts, while stepping or advancing the scene lets the flash decay, the bolts expire and the
 * thunder become due. The fixture supplies a light and a listener; the last test leaves them out.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/fx/LightningStrike.h"
#include "engine/render/Light.h"

namespace fp {
namespace {

class LightningTest : public ::testing::Test {
protected:
    LightningTest() {
        ears = &scene.CreateEntity("Ears").AddComponent<AudioListener>();
        Entity& storm = scene.CreateEntity("Storm");
        storm.transform().SetPosition({0, 0, 0});
        // Added before the LightningStrike, so that the strike finds a light on the entity and
        // drives it. Its intensity of 0.4 is the rest value that the flash must return to.
        sun = &storm.AddComponent<Light>();
        sun->intensity = 0.4f;
        lightning = &storm.AddComponent<LightningStrike>();
        // A fixed seed makes the flicker and the bolt shapes repeat from run to run.
        lightning->SetRandomSeed(11);
    }

    Scene scene;
    AudioListener* ears = nullptr;
    Light* sun = nullptr;
    LightningStrike* lightning = nullptr;
};

TEST_F(LightningTest, FlashRaisesTheLightAndDecaysBackToRest) {
    lightning->Strike(1);
    EXPECT_FLOAT_EQ(sun->intensity, 0.4f + lightning->flashIntensity);
    float lowest = sun->intensity;
    bool rose = false;                          // the second flicker
    for (int frame = 0; frame < 15; ++frame) {  // 0.25 s: still inside the flash
        const float before = sun->intensity;
        scene.Step(1);
        EXPECT_GE(sun->intensity, 0.4f);
        // Plain decay would only fall, so a single rise between two frames is enough to show the
        // flicker.
        rose = rose || sun->intensity > before;
        lowest = std::min(lowest, sun->intensity);
    }
    EXPECT_TRUE(rose);
    EXPECT_TRUE(lightning->isFlashing());
    scene.Advance(0.1f);
    EXPECT_FALSE(lightning->isFlashing());
    EXPECT_FLOAT_EQ(sun->intensity, 0.4f);
}

TEST_F(LightningTest, AStrikeDuringAFlashKeepsTheRestValue) {
    lightning->Strike(1);
    scene.Step(3);
    // The light is still above its rest value here. Taking the current intensity as the new rest
    // value would leave the light too bright after the flash.
    lightning->Strike(0.5f);
    scene.Advance(0.5f);
    EXPECT_FLOAT_EQ(sun->intensity, 0.4f);
}

TEST_F(LightningTest, TheBoltRunsFromTheSkyToTheGroundAndFades) {
    const Vector3 ground{10, 2, -5};
    lightning->StrikeAt(ground);
    ASSERT_EQ(lightning->bolts().size(), 1u);
    const LightningStrike::Bolt& bolt = lightning->bolts()[0];
    ASSERT_GE(bolt.points.size(), 3u);
    EXPECT_NEAR(bolt.points.front().y, ground.y + lightning->boltHeight, 1e-3f);
    EXPECT_EQ(bolt.points.back(), ground);
    for (std::size_t i = 1; i < bolt.points.size(); ++i) {
        EXPECT_LT(bolt.points[i].y, bolt.points[i - 1].y);
    }
    // Jagged, not a straight line.
    const Vector3 mid = bolt.points[bolt.points.size() / 2];
    // Both points are flattened to y = 0, so the comparison measures sideways displacement alone;
    // the middle point need not lie at exactly half the height.
    const Vector3 straight = Vector3::Lerp(bolt.points.front(), ground, 0.5f);
    EXPECT_GT((Vector3{mid.x, 0, mid.z} - Vector3{straight.x, 0, straight.z}).Magnitude(), 1e-3f);

    scene.Advance(lightning->boltLife * 0.5f);
    ASSERT_EQ(lightning->bolts().size(), 1u);
    EXPECT_NEAR(lightning->bolts()[0].alpha(), 0.5f, 0.1f);
    // Together with the first half this makes 1.1 lifetimes, so the bolt must be gone.
    scene.Advance(lightning->boltLife * 0.6f);
    EXPECT_TRUE(lightning->bolts().empty());
}

TEST_F(LightningTest, StrikeLandsWithinItsRadiusAtTheEntitysHeight) {
    lightning->transform().SetPosition({100, 3, 100});
    lightning->strikeRadius = 20;
    // No time passes between the strikes, so none of the bolts expires before it is checked.
    for (int i = 0; i < 10; ++i) lightning->Strike();
    for (const LightningStrike::Bolt& bolt : lightning->bolts()) {
        const Vector3 ground = bolt.points.back();
        EXPECT_FLOAT_EQ(ground.y, 3);
        EXPECT_LE(Vector3::Distance(ground, {100, 3, 100}), 20 + 1e-3f);
    }
}

TEST_F(LightningTest, ThunderPlaysOnceSoundHasTravelled) {
    struct Case {
        float distance;
        float delay;
    };
    // The strike hits the origin, so the listener's x is the distance. Sound at 343 units per
    // second needs 1 s for 343 units; 10000 units would take about 29 s, but the delay stops at 4.
    for (const Case& c : {Case{0, 0}, Case{343, 1}, Case{10000, 4 /* capped */}}) {
        SCOPED_TRACE(c.distance);
        AudioSource* thunder = lightning->thunderSource();
        ASSERT_NE(thunder, nullptr);
        // Silences the thunder of the previous case, which could otherwise still be playing when
        // silence is expected.
        thunder->Stop();
        ears->transform().SetPosition({c.distance, 0, 0});
        lightning->StrikeAt(Vector3::Zero());
        if (c.delay > 0) {
            scene.Advance(c.delay - 0.1f);
            EXPECT_FALSE(thunder->isPlaying());
        }
        // Checking 0.1 s before the due time and 0.05 s after it brackets the start of the
        // thunder.
        scene.Advance(0.15f);
        EXPECT_TRUE(thunder->isPlaying());
        EXPECT_EQ(thunder->clip(), nullptr) << "thunder is a one-shot; the clip stays free";
        EXPECT_EQ(lightning->pendingThunders(), 0);
    }
}

TEST(LightningSetupTest, BringsItsOwnLightAndThunderWhenTheEntityHasNone) {
    Scene scene;
    auto& lightning = scene.CreateEntity("Storm").AddComponent<LightningStrike>();
    ASSERT_NE(lightning.light(), nullptr);
    // A light the component brings itself rests at 0, so it adds nothing to the scene until a
    // strike.
    EXPECT_EQ(lightning.light()->intensity, 0);
    ASSERT_NE(lightning.thunderSource(), nullptr);
    ASSERT_NE(lightning.thunderClip, nullptr);
    EXPECT_GT(lightning.thunderClip->length(), 1);
    lightning.Strike();
    EXPECT_GT(lightning.light()->intensity, 0);
}

}  // namespace
}  // namespace fp
