// The authored spells, mushroom and effects: each plays out and leaves nothing behind.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/effects/EffectTemplates.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "game/effects/ActionEffectHandler.h"
#include "game/effects/MagicBall.h"
#include "game/effects/Projectile.h"
#include "game/effects/Propeller.h"

namespace fp::test {
namespace {

namespace fx = content::effects;

class AuthoredEffectsTest : public ::testing::Test {
protected:
    AuthoredEffectsTest() {
        fx::RegisterEffectTemplates(scene.resources());
        Entity& ground = scene.CreateEntity("Ground");
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>(Vector3(300, 1, 300));
        Entity& player = scene.CreateEntity("Player");
        thrower = &player.transform();
        Entity& point = scene.CreateEntity("Throw", thrower);
        point.transform().SetLocalPosition({0, 1.2f, 0.6f});
        throwPoint = &point.transform();
        baseline = static_cast<int>(scene.roots().size());
    }
    void Seconds(float s) { scene.Advance(s, 0.02f); }
    Entity& Make(const char* name, Transform* parent) {
        Entity* e = scene.Instantiate(name, parent);
        EXPECT_NE(e, nullptr) << name;
        return *e;
    }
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
        ball.onApplyDamage = [&blasts](const std::vector<Collider*>&, int) { ++blasts; };
        ball.Throw(*thrower, 10, 1.0f, Layers::MaskOf(10), 1000);
        Seconds(0.5f);
        // In flight: shedding particles, a trail, a light; the explosion not yet shown.
        EXPECT_GT(LiveParticles(), 5);
        EXPECT_GE(ball.GetComponentInChildren<TrailRenderer>()->points().size(), 3u);
        EXPECT_FALSE(ball.explosionEffect->activeSelf());
        EXPECT_GT(ball.transform().position().z, 3.0f);
        for (int i = 0; i < 300 && !ball.hasExploded; ++i) Seconds(0.02f);
        ASSERT_TRUE(ball.hasExploded) << "an authored ball bounces";
        EXPECT_LT(ball.age(), 3.0f);
        Seconds(0.1f);
        EXPECT_GT(ball.explosionEffect->GetComponentInChildren<ParticleSystem>()->particleCount(),
                  20);
        EXPECT_GT(ball.explosionEffect->GetComponent<Light>()->intensity, 1.0f);
        Seconds(6.0f);
        EXPECT_EQ(blasts, 1);
        EXPECT_EQ(Extra(), 0);
        EXPECT_EQ(LiveParticles(), 0);
    }
}

TEST_F(AuthoredEffectsTest, TheArcCracklesAlongTheHeadingAndGoes) {
    Entity& arc = Make(fx::kElectricity, nullptr);
    arc.transform().SetPosition(throwPoint->position());
    arc.GetComponent<Propeller>()->Init(*thrower);
    Seconds(0.5f);
    EXPECT_GT(LiveParticles(), 5);
    EXPECT_GT(arc.transform().position().z, 10.0f);
    Seconds(1.6f);
    EXPECT_EQ(Extra(), 0);
    EXPECT_EQ(LiveParticles(), 0);
}

TEST_F(AuthoredEffectsTest, TheMushroomTumblesRestsAndIsTakenAwayInTheEnd) {
    auto& mushroom = *Make(fx::kTamingMushroom, throwPoint).GetComponent<Projectile>();
    EXPECT_EQ(mushroom.entity().tag(), "TamingMushroom");
    mushroom.Throw(*thrower, 1000);
    float spin = 0;
    for (int i = 0; i < 500 && mushroom.phase() != Projectile::Phase::kResting; ++i) {
        Seconds(0.02f);
        spin = std::max(spin, mushroom.myRigidbody->angularVelocity().Magnitude());
    }
    EXPECT_EQ(mushroom.phase(), Projectile::Phase::kResting);
    EXPECT_GT(spin, 1.0f);  // it turned over on landing
    const float z = mushroom.transform().position().z;
    EXPECT_GT(z, 3.0f);
    EXPECT_LT(z, 15.0f);
    Seconds(mushroom.lifetime);
    EXPECT_EQ(Extra(), 0);
}

TEST_F(AuthoredEffectsTest, TheTeleportColumnRemovesItselfWhenItsParticlesAreDone) {
    Make(fx::kTeleport, nullptr);
    Seconds(0.2f);
    EXPECT_GT(LiveParticles(), 50);
    Seconds(3.0f);
    EXPECT_EQ(Extra(), 0);
    EXPECT_EQ(LiveParticles(), 0);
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
    handler.ResetEffects();
    Seconds(0.02f);
    EXPECT_EQ(LiveParticles(), 0);

    // The aura loops until it is switched off, and is gone when switched off.
    Entity& aura = Make(fx::kInvincibilityAura, &body.transform());
    Seconds(3.0f);
    EXPECT_GT(LiveParticles(), 20);
    aura.SetActive(false);
    EXPECT_EQ(LiveParticles(), 0);
}

}  // namespace
}  // namespace fp::test
