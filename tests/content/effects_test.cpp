// The authored spells, mushroom and effects: each plays out and leaves nothing behind.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/effects/ArcBolt.h"
#include "content/effects/EffectTemplates.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "game/effects/ActionEffectHandler.h"
#include "game/effects/MagicBall.h"
#include "game/effects/Projectile.h"
#include "game/effects/Propeller.h"

namespace fp::test {
namespace {

namespace fx = content::effects;

// A small stage for the effects: flat ground, a thrower and a throw point at its hand. Most tests
// set an effect off, check it while it plays, then let time pass and use Extra and LiveParticles
// to prove that no root object or particle is left.
class AuthoredEffectsTest : public ::testing::Test {
protected:
    AuthoredEffectsTest() {
        fx::RegisterEffectTemplates(scene.resources());
        Entity& ground = scene.CreateEntity("Ground");
        // The box is 1 unit high and centred at -0.5, so its top lies at y = 0, and the heights in
        // the tests are heights above the ground.
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>(Vector3(300, 1, 300));
        Entity& player = scene.CreateEntity("Player");
        thrower = &player.transform();
        Entity& point = scene.CreateEntity("Throw", thrower);
        point.transform().SetLocalPosition({0, 1.2f, 0.6f});
        throwPoint = &point.transform();
        // This is counted last, once the ground and the player exist, so Extra reports only what
        // is added afterwards. The throw point is a child of the player and isn't a root.
        baseline = static_cast<int>(scene.roots().size());
    }
    // Time advances in steps of 0.02 s, so Seconds(0.02f) is a single step.
    void Seconds(float s) { scene.Advance(s, 0.02f); }
    // The name must be registered. EXPECT is used because the fatal ASSERT macros work only in
    // functions that return void.
    Entity& Make(const char* name, Transform* parent) {
        Entity* e = scene.Instantiate(name, parent);
        EXPECT_NE(e, nullptr) << name;
        return *e;
    }
    // Only root entities count. An instance parented under the thrower doesn't show here, which is
    // why the teleport test also checks the thrower's child count.
    int Extra() const { return static_cast<int>(scene.roots().size()) - baseline; }
    int LiveParticles() {
        int n = 0;
        for (ParticleSystem* p : scene.FindObjectsOfType<ParticleSystem>()) n += p->particleCount();
        return n;
    }

    Scene scene;
    Transform* thrower = nullptr;
    Transform* throwPoint = nullptr;
    int baseline = 0;
};

TEST_F(AuthoredEffectsTest, EachSpellBallBurnsInFlightBouncesExplodesAndLeavesNothing) {
    for (const char* name : {fx::kFireball, fx::kIceBall}) {
        SCOPED_TRACE(name);
        auto& ball = *Make(name, throwPoint).GetComponent<MagicBall>();
        int blasts = 0;
        // The callback keeps a reference to the local counter, so the ball must be gone before
        // this loop turn ends. The long wait further down sees to that.
        ball.onApplyDamage = [&blasts](const std::vector<Collider*>&, int) { ++blasts; };
        ball.Throw(*thrower, 10, 1.0f, Layers::MaskOf(10), 1000);
        Seconds(0.5f);
        // In flight: shedding particles, a trail, a light; the explosion not yet shown.
        EXPECT_GT(LiveParticles(), 5);
        EXPECT_GE(ball.GetComponentInChildren<TrailRenderer>()->points().size(), 3u);
        EXPECT_FALSE(ball.explosionEffect->activeSelf());
        // The ball leaves the hand at z = 0.6, so passing 3 within half a second needs a forward
        // speed of more than 4.8 units a second.
        EXPECT_GT(ball.transform().position().z, 3.0f);
        // The loop gives the ball up to 300 steps, or 6 s, and stops on the step in which it
        // explodes, so the burst can be checked while it is fresh.
        for (int i = 0; i < 300 && !ball.hasExploded; ++i) Seconds(0.02f);
        ASSERT_TRUE(ball.hasExploded) << "an authored ball bounces";
        EXPECT_LT(ball.age(), 3.0f);
        Seconds(0.1f);
        EXPECT_GT(ball.explosionEffect->GetComponentInChildren<ParticleSystem>()->particleCount(),
                  20);
        EXPECT_GT(ball.explosionEffect->GetComponent<Light>()->intensity, 1.0f);
        Seconds(6.0f);
        // The count is read after everything has died down, so a second blast from the same ball
        // would be caught too.
        EXPECT_EQ(blasts, 1);
        EXPECT_EQ(Extra(), 0);
        EXPECT_EQ(LiveParticles(), 0);
    }
}

TEST_F(AuthoredEffectsTest, TheArcRunsFromTheHandAlongTheHeadingToWhatItStrikesAndGoes) {
    struct Case {
        const char* what;
        bool wall;      // a post 5 m ahead of the caster
        float finishZ;  // where the arc ends, before the caster turns
        float finishY;
    };
    // On open ground the arc starts at z = 0.6 and reaches 9 units, ending at 9.6 on the ground.
    // The post is 0.6 deep and centred at z = 5, so its near face is at 4.7. It stands from y = 0
    // to 2, so the arc meets it at hand height, 1.2.
    const Case cases[] = {{"open ground: down to the ground at its reach", false, 0.6f + 9, 0},
                          {"a post in the way: on the post", true, 4.7f, 1.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Entity* post = nullptr;
        if (c.wall) {
            post = &scene.CreateEntity("Post");
            post->transform().SetPosition({0, 1, 5});
            post->AddComponent<BoxCollider>(Vector3(0.6f, 2, 0.6f));
        }
        // The previous case left the caster turned by 90 degrees. Without this reset, the second
        // arc would point along x and miss the post.
        thrower->SetRotation(Quaternion::Identity());
        Entity& arc = Make(fx::kElectricity, nullptr);
        arc.transform().SetPosition(throwPoint->position());
        arc.GetComponent<Propeller>()->Init(*thrower);
        const auto& bolt = *arc.GetComponent<content::ArcBolt>();
        Seconds(0.5f);
        // The entity travels past z = 10 even with the post in the way, while the drawn arc ends
        // at 9.6 or 4.7. The two positions are therefore checked apart.
        EXPECT_GT(arc.transform().position().z, 10.0f) << "the spell itself flies on";
        EXPECT_LT(Vector3::Distance(bolt.start(), throwPoint->position()), 0.01f);
        EXPECT_NEAR(bolt.finish().z, c.finishZ, 0.1f);
        EXPECT_NEAR(bolt.finish().y, c.finishY, 0.1f);
        EXPECT_GT(arc.GetComponentInChildren<MeshFilter>()->mesh->triangleCount(), 20);
        EXPECT_GT(LiveParticles(), 5);
        // It swings round with the caster, still from the hand.
        thrower->SetRotation(Quaternion::Euler(0, 90, 0));
        Seconds(0.1f);
        EXPECT_LT(Vector3::Distance(bolt.start(), throwPoint->position()), 0.01f);
        // A quarter turn swings the heading from z to x. The post stands on the old heading, so it
        // no longer stops the arc in the second case.
        EXPECT_GT(bolt.finish().x, 4.0f);
        Seconds(1.5f);
        // The post is itself a root, so it has to go before Extra is compared with 0. The step
        // that follows lets the removal take effect.
        if (post) scene.Destroy(*post);
        Seconds(0.02f);
        EXPECT_EQ(Extra(), 0);
        EXPECT_EQ(LiveParticles(), 0);
    }
}

TEST_F(AuthoredEffectsTest, TheMushroomTumblesRestsAndIsTakenAwayInTheEnd) {
    auto& mushroom = *Make(fx::kTamingMushroom, throwPoint).GetComponent<Projectile>();
    EXPECT_EQ(mushroom.entity().tag(), "TamingMushroom");
    mushroom.Throw(*thrower, 1000);
    float spin = 0;
    for (int i = 0; i < 500 && mushroom.phase() != Projectile::Phase::kResting; ++i) {
        Seconds(0.02f);
        // The peak is kept because the spin has died away by the time the mushroom rests, so a
        // reading taken after the loop would miss the tumble.
        spin = std::max(spin, mushroom.myRigidbody->angularVelocity().Magnitude());
    }
    EXPECT_EQ(mushroom.phase(), Projectile::Phase::kResting);
    EXPECT_GT(spin, 1.0f);  // it turned over on landing
    const float z = mushroom.transform().position().z;
    EXPECT_GT(z, 3.0f);
    EXPECT_LT(z, 15.0f);
    // The wait is a full lifetime counted from the moment of rest. The mushroom isn't touched
    // afterwards, as it should be gone.
    Seconds(mushroom.lifetime);
    EXPECT_EQ(Extra(), 0);
}

TEST_F(AuthoredEffectsTest, TheKeptTeleportColumnReplaysWhereItTurnsOnAndStaysBehind) {
    // One instance is kept under the thrower and used for all three ports. Switching it off and on
    // is what starts the effect again.
    Entity& column = Make(fx::kTeleport, thrower);
    column.SetActive(false);
    for (int port = 0; port < 3; ++port) {
        SCOPED_TRACE(port);
        const Vector3 left = thrower->position();
        column.SetActive(false);
        column.SetActive(true);
        Seconds(0.2f);
        EXPECT_GT(LiveParticles(), 50);
        // The port carries the animal off a second later; what it left stays where it stood.
        Seconds(0.8f);
        thrower->SetPosition(left + Vector3{30, 0, 0});
        Seconds(0.3f);
        EXPECT_GT(LiveParticles(), 10);
        for (ParticleSystem* p : column.GetComponentsInChildren<ParticleSystem>()) {
            for (const Particle& particle : p->particles()) {
                const Vector3 at = p->WorldPosition(particle);
                // Only the distance across the ground is measured, as the column may rise freely.
                // The thrower has moved 30 units, so a particle that travelled along with it would
                // fall far outside the limit of 6.
                ASSERT_LT(Vector3::Distance({at.x, 0, at.z}, {left.x, 0, left.z}), 6.0f);
            }
        }
        Seconds(3.0f);
        EXPECT_EQ(LiveParticles(), 0);
        EXPECT_EQ(column.GetComponent<Light>()->intensity, 0.0f);
        EXPECT_EQ(Extra(), 0) << "the one kept instance is all there is";
        // The two children are the throw point and the column, so no round may add a copy.
        EXPECT_EQ(thrower->childCount(), 2);
    }
}

TEST_F(AuthoredEffectsTest, ACharactersEffectsShowOnCueAndClearWhenHidden) {
    Entity& character = scene.CreateEntity("Character");
    Entity& body = scene.CreateEntity("Body", &character.transform());
    ActionEffectHandler& handler = fx::AddActionEffects(character);
    handler.Init(body.transform(), 1);
    EXPECT_TRUE(handler.CanPlayDeathEffect());
    handler.PlayTakeDamageEffect();
    handler.PlayAttackBeginEffect();
    Seconds(0.1f);
    EXPECT_GT(LiveParticles(), 20);
    handler.PlayDeathEffect(&character.transform());
    Seconds(0.5f);
    EXPECT_GT(handler.deathEffect->GetComponentInChildren<ParticleSystem>()->particleCount(), 10);
    // A single step separates the reset from the check, so the particles have to be cleared
    // outright. Fading out would take too long.
    handler.ResetEffects();
    Seconds(0.02f);
    EXPECT_EQ(LiveParticles(), 0);

    // The aura loops until it is switched off, and is gone when switched off.
    Entity& aura = Make(fx::kInvincibilityAura, &body.transform());
    Seconds(3.0f);
    EXPECT_GT(LiveParticles(), 20);
    aura.SetActive(false);
    // No step runs between switching the aura off and this count, so SetActive itself must drop
    // the particles.
    EXPECT_EQ(LiveParticles(), 0);
}

}  // namespace
}  // namespace fp::test
