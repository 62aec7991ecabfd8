/*
 * Drives particle systems and trails through a real Scene and checks what is left after a known
 * stretch of scene time. Most tests create a system, set its public fields before the first frame,
 * advance the scene and then compare particle counts, ages or positions with values worked out
 * from rate, lifetime and speed. Systems with a rate of zero get their particles from Emit alone,
 * which takes timing out of the test. The trail tests do the same with points that are born as the
 * entity moves and expire by age.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace fp {
namespace {

class ParticleTest : public ::testing::Test {
protected:
    // Each call adds a new entity to the shared scene, so a test may hold several systems at once.
    // The fields are set before any frame has run, which is early enough to shape the first
    // emission.
    ParticleSystem& MakeSystem(float rate, float lifetime) {
        auto& system = scene.CreateEntity("Effect").AddComponent<ParticleSystem>();
        system.emissionRate = rate;
        system.startLifetime = lifetime;
        return system;
    }
    Scene scene;
};

TEST_F(ParticleTest, EmitsAtItsRate) {
    struct Case {
        float rate, seconds;
        int alive;
    };
    // The expected count is rate times seconds, such as 10 x 0.5 = 5. The check allows one
    // particle either way, since an emission may fall just before or after the last frame.
    for (const Case& c : {Case{10, 2, 20}, Case{10, 0.5f, 5}, Case{30, 1, 30}, Case{0, 2, 0}}) {
        SCOPED_TRACE(testing::Message() << c.rate << "/s for " << c.seconds << " s");
        ParticleSystem& system = MakeSystem(c.rate, 100);
        // The lifetime of 100 s means no particle dies while counting. Clear then drops what this
        // first step emitted, so that only the advance below is measured.
        scene.Step(1);  // starts playing
        system.Clear();
        scene.Advance(c.seconds);
        EXPECT_NEAR(system.particleCount(), c.alive, 1);
        system.Stop();
    }
}

TEST_F(ParticleTest, StoppingKeepsLiveParticlesUntilTheyDie) {
    ParticleSystem& system = MakeSystem(10, 1);
    scene.Advance(0.5f);
    system.Stop();
    EXPECT_FALSE(system.isEmitting());
    EXPECT_FALSE(system.isPlaying());
    const int alive = system.particleCount();
    ASSERT_GT(alive, 0);
    // The oldest particle is at most 0.9 s old after this, still under its lifetime of 1 s, so the
    // count must not move.
    scene.Advance(0.4f);
    EXPECT_EQ(system.particleCount(), alive) << "no new ones, none dead yet";
    EXPECT_TRUE(system.isAlive());
    // 1.6 s have now passed. The youngest particle was born by 0.5 s and so was gone by 1.5 s.
    scene.Advance(0.7f);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_FALSE(system.isAlive());
}

TEST_F(ParticleTest, TimeScaleZeroFreezesParticles) {
    ParticleSystem& system = MakeSystem(10, 1);
    system.startSpeed = 2;
    scene.Advance(0.5f);
    // A copy is needed here, because the system's own list would be compared with itself after the
    // advance.
    const std::vector<Particle> before = system.particles();
    scene.time().SetTimeScale(0);
    scene.Advance(3);
    ASSERT_EQ(system.particleCount(), static_cast<int>(before.size()));
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(system.particles()[i].position, before[i].position);
        EXPECT_EQ(system.particles()[i].age, before[i].age);
    }
}

TEST_F(ParticleTest, ANonLoopingSystemFinishesAfterItsDurationAndLastParticle) {
    ParticleSystem& system = MakeSystem(10, 0.5f);
    system.looping = false;
    system.duration = 1;
    // Emission ends at 1 s. The particles alive at 1.1 s are those born after 0.6 s, about 0.4 s x
    // 10 a second, which the tolerance of one around 5 covers. The last of them dies by 1.5 s,
    // before the next check at 1.6 s.
    scene.Advance(1.1f);
    EXPECT_FALSE(system.isEmitting());
    EXPECT_TRUE(system.isPlaying()) << "its particles still live";
    EXPECT_NEAR(system.particleCount(), 5, 1);
    scene.Advance(0.5f);
    EXPECT_FALSE(system.isPlaying());
    EXPECT_EQ(system.particleCount(), 0);
}

TEST_F(ParticleTest, BurstsRespectTheParticleCap) {
    ParticleSystem& system = MakeSystem(0, 10);
    system.maxParticles = 25;
    system.Emit(10);
    EXPECT_EQ(system.particleCount(), 10);
    // Only 15 of these 100 fit under the cap of 25; the rest are dropped and the ten live ones
    // stay.
    system.Emit(100);
    EXPECT_EQ(system.particleCount(), 25);
}

TEST_F(ParticleTest, GravityAndSpeedMoveParticles) {
    ParticleSystem& system = MakeSystem(0, 10);
    system.shape = ParticleShape::kBox;
    // A box without size puts the particle exactly at the origin, so its position afterwards comes
    // from speed and gravity alone.
    system.boxSize = Vector3::Zero();
    system.startSpeed = 3;  // along the entity's forward
    system.gravityModifier = 1;
    system.Emit(1);
    scene.Step(10, 0.1f);
    const Particle& p = system.particles().at(0);
    // Forward is z: 3 units a second for 1 s. For the fall, the speed after step k is k x 0.1 x
    // gravity, and summing k from 1 to 10 gives the 55 in the next check.
    EXPECT_NEAR(p.position.z, 3, 1e-3f);
    // Semi-implicit steps: velocity first, then position, ten steps of 0.1 s.
    EXPECT_NEAR(p.position.y, -ParticleSystem::kGravity * 0.1f * 0.1f * 55, 1e-2f);
}

TEST_F(ParticleTest, LocalParticlesMoveWithTheEntityWorldOnesStay) {
    for (ParticleSpace space : {ParticleSpace::kLocal, ParticleSpace::kWorld}) {
        ParticleSystem& system = MakeSystem(0, 10);
        system.startSpeed = 0;
        system.shapeRadius = 0;
        system.simulationSpace = space;
        system.Emit(1);
        // The entity moves after the emission. A local particle is carried along to x = 5, while a
        // world one stays at the origin where it was born.
        system.transform().SetPosition({5, 0, 0});
        const Vector3 expected =
            space == ParticleSpace::kLocal ? Vector3{5, 0, 0} : Vector3::Zero();
        EXPECT_EQ(system.WorldPosition(system.particles().at(0)), expected);
    }
}

TEST_F(ParticleTest, TheSameSeedReplaysTheSameParticles) {
    ParticleSystem& a = MakeSystem(20, 5);
    ParticleSystem& b = MakeSystem(20, 5);
    a.shape = b.shape = ParticleShape::kSphere;
    a.startSpeed = b.startSpeed = ParticleRange(1, 4);
    // Both seeds are set before the first frame, so neither system has emitted anything from
    // another seed.
    a.SetRandomSeed(7);
    b.SetRandomSeed(7);
    scene.Advance(1);
    ASSERT_EQ(a.particleCount(), b.particleCount());
    ASSERT_GT(a.particleCount(), 0);
    for (int i = 0; i < a.particleCount(); ++i) {
        EXPECT_EQ(a.particles()[i].position, b.particles()[i].position);
    }
    // Particles within one system must still differ, otherwise the equality above would also hold
    // for a generator that repeats one value.
    EXPECT_NE(a.particles()[0].position, a.particles()[1].position);
}

TEST_F(ParticleTest, PlayOnStartRestartsWhenReEnabledAndDisablingClears) {
    ParticleSystem& system = MakeSystem(10, 5);
    scene.Advance(0.5f);
    EXPECT_TRUE(system.isPlaying());
    // Activation takes effect at once: no frame runs between these calls and the checks that
    // follow them.
    system.entity().SetActive(false);
    EXPECT_FALSE(system.isPlaying());
    EXPECT_EQ(system.particleCount(), 0);
    system.entity().SetActive(true);
    EXPECT_TRUE(system.isPlaying());
    EXPECT_FLOAT_EQ(system.time(), 0);

    ParticleSystem& manual = MakeSystem(10, 5);
    // The flag still counts after AddComponent, because a system starts playing with its first
    // frame and not when it is created.
    manual.playOnStart = false;
    scene.Advance(0.5f);
    EXPECT_FALSE(manual.isPlaying());
    EXPECT_EQ(manual.particleCount(), 0);
}

TEST(TrailTest, KeepsOnlyThePointsOfTheLastTimeSeconds) {
    Scene scene;
    auto& trail = scene.CreateEntity("Tail").AddComponent<TrailRenderer>();
    trail.time = 0.5f;
    trail.minVertexDistance = 0.5f;
    // One unit per 0.1 s frame: each frame leaves a point.
    for (int frame = 0; frame < 20; ++frame) {
        trail.transform().SetPosition({static_cast<float>(frame), 0, 0});
        scene.Step(1, 0.1f);
    }
    // The points at x = 15 to 19 are 0.4 to 0 s old and remain. The one at x = 14 has reached 0.5
    // s and is gone, which leaves five, oldest first.
    const double now = scene.time().time();
    ASSERT_EQ(trail.points().size(), 5u);
    for (const TrailRenderer::Point& p : trail.points()) EXPECT_LT(now - p.born, 0.5 + 1e-6);
    EXPECT_EQ(trail.points().back().position, (Vector3{19, 0, 0}));
    EXPECT_EQ(trail.points().front().position, (Vector3{15, 0, 0}));
}

TEST(TrailTest, ShortMovesAddNoPointAndStoppingEmissionLetsItFade) {
    Scene scene;
    auto& trail = scene.CreateEntity("Tail").AddComponent<TrailRenderer>();
    trail.time = 1;
    trail.minVertexDistance = 1;
    // This first step leaves the one point at the origin. The move of 0.5 that follows is under
    // the minimum distance of 1 and adds none.
    scene.Step(1, 0.1f);
    trail.transform().SetPosition({0.5f, 0, 0});
    scene.Step(1, 0.1f);
    EXPECT_EQ(trail.points().size(), 1u);
    trail.emitting = false;
    trail.transform().SetPosition({5, 0, 0});
    // Eleven steps make 1.1 s, longer than the trail time of 1 s. The jump to x = 5 leaves no
    // point because emission is already off.
    scene.Step(11, 0.1f);
    EXPECT_TRUE(trail.points().empty());
}

}  // namespace
}  // namespace fp
