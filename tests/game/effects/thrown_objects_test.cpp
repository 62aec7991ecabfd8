/*
 * Throws balls, bolts and mushrooms in a stepped physics scene and checks their flight, what sets
 * them off and when they are removed. A ball is launched by Throw, explodes on a bounce, on
 * striking an enemy layer or at the end of its lifetime, deals its damage a moment later and is
 * destroyed some seconds after that. BlastLog stands in for the receiver of the damage. Since
 * these objects destroy their own entities, the tests take a Ref beforehand and ask it whether the
 * entity still exists.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

#include "engine/core/math/Quaternion.h"
#include "game/effects/Propeller.h"
#include "tests/game/effects/EffectsFixture.h"

namespace fp::test {
namespace {

using ::testing::ElementsAre;

// What the ball handed to its damage callback.
struct BlastLog {
    int calls = 0;
    int damage = 0;
    std::vector<std::string> names;

    void Attach(MagicBall& ball) {
        // The callback keeps a pointer to this log, so the log must stay in place until the last
        // step in which the ball can call it. Names add up over calls, while damage holds the last
        // value only.
        ball.onApplyDamage = [this](const std::vector<Collider*>& hits, int value) {
            ++calls;
            damage = value;
            for (Collider* c : hits) names.push_back(c->entity().name());
        };
    }
};

class MagicBallTest : public EffectsTest {
protected:
    // Frames until the ball explodes, or -1 when it does not within `limit`.
    int FramesUntilExploded(MagicBall& ball, int limit) {
        // Counting starts at 1, so an explosion in the very first frame still gives a positive
        // result and callers can simply check for more than 0.
        for (int i = 1; i <= limit; ++i) {
            Steps(1);
            if (ball.hasExploded) return i;
        }
        return -1;
    }
};

TEST_F(MagicBallTest, ThrowLaunchesForwardAndUpInTheThrowersFrameAndLeavesItsHierarchy) {
    // With this turn the ball's forward speed must appear on world x and nothing on z; a launch
    // along world axes would swap the two.
    thrower->SetRotation(Quaternion::Euler({0, 90, 0}));  // facing +x
    MagicBall& ball = Ball();
    ball.Throw(*thrower, 7, 1.0f, Layers::MaskOf(kEnemyLayer), 1000);
    EXPECT_EQ(ball.transform().parent(), nullptr);
    EXPECT_EQ(ball.phase(), MagicBall::Phase::kFlying);
    Steps(1);
    // An impulse of (0, 0.8, 1) x 1000 x 0.02 on a body of 1 kg, less one step of gravity.
    const Vector3 v = ball.myRigidbody->velocity();
    EXPECT_NEAR(v.x, 20.0f, 0.05f);
    EXPECT_NEAR(v.y, 16.0f - 9.81f * kStep, 0.05f);
    EXPECT_NEAR(v.z, 0.0f, 0.05f);
}

TEST_F(MagicBallTest, ColliderStaysOffForAQuarterSecond) {
    MagicBall& ball = Ball();
    ball.Throw(*thrower, 1, 1.0f, Layers::MaskOf(kEnemyLayer), 1000);
    // 0.24 s is 12 steps and the next call adds a 13th, so the switch at 0.25 s falls between the
    // two checks.
    Seconds(0.24f);
    EXPECT_FALSE(ball.myCollider->enabled());
    Seconds(0.02f);
    EXPECT_TRUE(ball.myCollider->enabled());
}

TEST_F(MagicBallTest, DamageIsFiveTimesTheThrowersValue) {
    const std::vector<std::pair<int, int>> cases = {{0, 0}, {1, 5}, {7, 35}, {55, 275}};
    for (const auto& [value, expected] : cases) {
        MagicBall& ball = Ball();
        ball.Throw(*thrower, value, 1.0f, Layers::MaskOf(kEnemyLayer), 1000);
        EXPECT_EQ(ball.damage, expected) << "damage value " << value;
    }
}

TEST_F(MagicBallTest, BounceExplodesThenBlastsEnemiesWithinThreeTimesTheRadiusAndGoes) {
    // Dropped straight down (no force) it bounces at about (0, 0, 0.5).
    Enemy({0, 0, 3.0f}).SetName("Near");                      // its face 2.0 from the ball
    // The box is 1 deep, so its face is at z = 4.5, and 4.5 - 0.5 = 4 exceeds the reach of 3 x
    // 1.0.
    Enemy({0, 0, 5.0f}).SetName("Far");                       // its face 4.0 away: outside 3
    Enemy({-2.5f, 0, 0.5f}, kEnemyLayer + 1).SetName("Off");  // in reach, other layer
    MagicBall& ball = Ball();
    BlastLog log;
    log.Attach(ball);
    ball.Throw(*thrower, 4, 1.0f, Layers::MaskOf(kEnemyLayer), 0);
    ASSERT_GT(FramesUntilExploded(ball, 100), 0);
    Entity* explosion = ball.explosionEffect.Get();
    Entity* flying = ball.fireballEffect.Get();
    EXPECT_TRUE(explosion->activeSelf());
    EXPECT_EQ(ball.phase(), MagicBall::Phase::kExploded);

    // The damage comes between 0.7 and 0.8 s after the explosion, not with it; these two waits
    // bracket that moment.
    Seconds(0.7f);
    EXPECT_EQ(log.calls, 0);
    Seconds(0.1f);
    EXPECT_EQ(log.calls, 1);
    EXPECT_EQ(log.damage, 20);
    EXPECT_THAT(log.names, ElementsAre("Near"));
    EXPECT_FALSE(flying->activeSelf());
    EXPECT_EQ(ball.phase(), MagicBall::Phase::kSpent);

    // Taken while the entity is alive. Once it is destroyed the ball reference dangles, so from
    // here on only the Ref and the log may be used.
    Ref<Entity> entity = &ball.entity();
    // Counted from the explosion this reaches about 5.7 s, and the next wait about 5.9 s; the
    // entity has to go in between.
    Seconds(4.9f);
    EXPECT_TRUE(entity);
    Seconds(0.2f);
    EXPECT_FALSE(entity);  // its children, the effects, with it
    EXPECT_EQ(log.calls, 1);
}

TEST_F(MagicBallTest, ZeroDamageExplodesAndGoesWithoutCallingBack) {
    // Its face is at z = 1.5, only 1 from where the ball lands and well inside the reach of 3, so
    // the missing callback is due to the zero damage and not to a lack of targets.
    Enemy({0, 0, 2.0f});
    MagicBall& ball = Ball();
    BlastLog log;
    log.Attach(ball);
    ball.Throw(*thrower, 0, 1.0f, Layers::MaskOf(kEnemyLayer), 0);
    ASSERT_GT(FramesUntilExploded(ball, 100), 0);
    Ref<Entity> entity = &ball.entity();
    Seconds(6.0f);
    EXPECT_EQ(log.calls, 0);
    EXPECT_FALSE(entity);
}

TEST_F(MagicBallTest, ABallThatNeverBouncesExplodesAtTheEndOfItsLifetime) {
    // The ground slab is 200 wide and ends at x = 100, so there is nothing to bounce on.
    thrower->SetPosition({500, 0, 0});  // nothing below: it falls for ever
    MagicBall& ball = Ball();
    ball.lifetime = 3.0f;
    BlastLog log;
    log.Attach(ball);
    ball.Throw(*thrower, 2, 1.0f, Layers::MaskOf(kEnemyLayer), 1000);
    // 2.9 s and then 3.1 s bracket the lifetime of 3 s. On the way the ball goes from rising to
    // falling, which must not count as a bounce.
    Seconds(2.9f);
    EXPECT_FALSE(ball.hasExploded);
    Seconds(0.2f);
    EXPECT_TRUE(ball.hasExploded);
    Ref<Entity> entity = &ball.entity();
    Seconds(6.0f);
    // The callback comes once even though no enemy is near: only zero damage suppresses it, not an
    // empty list of hits.
    EXPECT_EQ(log.calls, 1);
    EXPECT_FALSE(entity);
}

TEST_F(MagicBallTest, ExplodesOnTheFirstTickItsOwnVerticalVelocityTurnsFromFallingToRising) {
    struct Case {
        const char* what;
        float pitch;                      // the ball's own frame, tilted about x (degrees)
        std::vector<Vector3> velocities;  // world velocity set before each tick
        int explodesOnTick;               // 0-based; -1 for never
    };
    // No row lasts more than 4 ticks, or 0.08 s, so the collider is still off and only the
    // velocities can set the ball off. In the first row the vertical speed runs -3, -1, 0.5, so
    // the sign turns at index 2; a smaller fall at index 1 is not enough.
    const Case cases[] = {
        {"downhill touch: falling, still falling, then rising",
         0,
         {{0, -3, 5}, {0, -1, 5}, {0, 0.5f, 5}, {0, 1, 5}},
         2},
        {"rising from the start is no bounce", 0, {{0, 2, 5}, {0, 1, 5}, {0, 3, 5}}, -1},
        {"level flight after a fall is no bounce", 0, {{0, -1, 5}, {0, 0, 5}, {0, 0, 5}}, -1},
        // Tilted 90 degrees nose-down, its own up is world +z: world motion along z is what counts.
        {"own frame, not the world's", 90, {{0, -5, -1}, {0, -5, -0.5f}, {0, 5, 1}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        thrower->SetPosition({0, 50, 0});
        MagicBall& ball = Ball();
        ball.Throw(*thrower, 1, 1.0f, Layers::MaskOf(kEnemyLayer), 0);
        // Without gravity the speed the ball sees is the one set for the tick; otherwise the level
        // flight row would start to fall.
        ball.myRigidbody->SetUseGravity(false);
        ball.myRigidbody->SetRotation(Quaternion::Euler({c.pitch, 0, 0}));
        int exploded = -1;
        for (std::size_t tick = 0; tick < c.velocities.size(); ++tick) {
            ball.myRigidbody->SetVelocity(c.velocities[tick]);
            Steps(1);
            // Keeps the first tick only, since hasExploded stays set on the ticks that follow.
            if (ball.hasExploded && exploded < 0) exploded = static_cast<int>(tick);
        }
        EXPECT_EQ(exploded, c.explodesOnTick);
        scene.Destroy(ball.entity());
        // Lets the destruction take effect before the next case makes its own ball.
        Steps(1);
    }
}

TEST_F(MagicBallTest, StrikingSomethingOnTheEnemyLayersExplodesIt) {
    const std::vector<std::pair<int, bool>> cases = {{kEnemyLayer, true}, {kEnemyLayer + 1, false}};
    for (const auto& [layer, explodes] : cases) {
        SCOPED_TRACE(layer);
        Entity& wall = Enemy({0, 0, 4}, layer);
        // With the box centre 1 above the entity, the wall spans y from -2 to 4 and its near face
        // is at z = 3.5, squarely in the path of a ball at height 1.
        wall.GetComponent<BoxCollider>()->SetSize({6, 6, 1});
        MagicBall& ball = Ball();
        ball.Throw(*thrower, 1, 1.0f, Layers::MaskOf(kEnemyLayer), 0);
        ball.myRigidbody->SetUseGravity(false);  // level flight: no bounce to set it off
        Seconds(0.3f);                           // collider on
        // The speed is given only now because the ball would pass through the wall with its
        // collider off. It covers 5 units in the next 0.5 s, while the wall is about 3 away.
        ball.myRigidbody->SetVelocity({0, 0, 10});
        Seconds(0.5f);
        EXPECT_EQ(ball.hasExploded, explodes);
        scene.Destroy(ball.entity());
        scene.Destroy(wall);
        Steps(1);
    }
}

using PropellerTest = EffectsTest;

TEST_F(PropellerTest, FliesAlongThePlayersCurrentHeadingAndGoesAfterTwoSeconds) {
    Entity& bolt = scene.CreateEntity("Electricity");
    // Starts at zero scale to show that Init itself brings the bolt to full size.
    bolt.transform().SetLocalScale({0, 0, 0});
    auto& propeller = bolt.AddComponent<Propeller>();
    propeller.Init(*thrower);
    EXPECT_EQ(bolt.transform().localScale(), Vector3::One());
    Seconds(0.5f);
    EXPECT_NEAR(bolt.transform().position().z, 12.5f, 0.05f);
    // The bolt follows the thrower's heading as it is now, not as it was at Init: 25 units a
    // second for 0.5 s adds 12.5 on x while z stays at 12.5.
    thrower->SetRotation(Quaternion::Euler({0, 90, 0}));  // the player turns right
    Seconds(0.5f);
    EXPECT_NEAR(bolt.transform().position().z, 12.5f, 0.05f);
    EXPECT_NEAR(bolt.transform().position().x, 12.5f, 0.05f);
    Ref<Entity> ref = &bolt;
    // This makes 1.9 s in all and the last wait 2.1 s, on either side of the two second life.
    Seconds(0.9f);
    EXPECT_TRUE(ref);
    Seconds(0.2f);
    EXPECT_FALSE(ref);
}

using ProjectileTest = EffectsTest;

TEST_F(ProjectileTest, AThrownMushroomBouncesComesToRestAndGoesAtTheEndOfItsLifetime) {
    Projectile& mushroom = Mushroom();
    // Longer than the 8 s the loop below can take, so the mushroom cannot be destroyed while it is
    // still being read.
    mushroom.lifetime = 12.0f;
    mushroom.Throw(*thrower, 300);  // (0, 4.8, 6) m/s
    EXPECT_EQ(mushroom.transform().parent(), nullptr);
    EXPECT_EQ(mushroom.phase(), Projectile::Phase::kFlying);
    int touchdowns = 0;
    float lastVy = 0;
    for (int i = 0; i < 400 && mushroom.phase() != Projectile::Phase::kResting; ++i) {
        Steps(1);
        const float vy = mushroom.myRigidbody->velocity().y;
        // The two thresholds leave out the small up and down jitter of a body settling on the
        // ground; only a clear fall followed by a clear rise counts.
        if (lastVy < -0.5f && vy > 0.3f) ++touchdowns;  // came back up off the ground
        lastVy = vy;
    }
    EXPECT_GE(touchdowns, 1);
    EXPECT_EQ(mushroom.phase(), Projectile::Phase::kResting);
    EXPECT_TRUE(mushroom.myCollider->enabled());
    // The box is 0.3 high, so its centre rests 0.15 above the ground's top at y = 0.
    EXPECT_NEAR(mushroom.transform().position().y, 0.15f, 0.1f);  // on the ground, not in it
    Ref<Entity> ref = &mushroom.entity();
    // The time to rest depends on the bounces, so the wait is worked out from the age: it stops
    // 0.2 s short of the lifetime, and the next wait ends 0.2 s past it.
    Seconds(12.0f - mushroom.age() - 0.2f);
    EXPECT_TRUE(ref);
    Seconds(0.4f);
    EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace fp::test
