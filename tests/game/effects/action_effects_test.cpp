/*
 * Drives an ActionEffectHandler through the life of a character's death, hit and attack effects.
 * Each test assigns the templates it needs and then calls Init, which builds the effects from them
 * under the given parent; only after that do the Play, Reset and Disable calls have something to
 * act on. The results are read from the handler's effect references, mostly as active flags,
 * parents and poses. Time passes only through Seconds, so a check right after a Play call sees the
 * state before another frame has run.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "game/effects/ActionEffectHandler.h"

namespace fp::test {
namespace {

// A burst of sparks with a sound, authored in the effect's own space at an offset.
Template Sparks(const std::string& name) {
    return {name, [](Entity& root) {
                // This offset and the turn below differ from the identity pose, so a test can tell
                // a kept template pose from one that was reset.
                root.transform().SetLocalPosition({0, 1.2f, 0.3f});
                root.transform().SetLocalEulerAngles({0, 90, 0});
                auto& p = root.AddComponent<ParticleSystem>();
                p.looping = false;
                p.duration = 0.5f;
                p.emissionRate = 40;
                p.startLifetime = 1;
                p.startSpeed = 3;
                p.shape = ParticleShape::kSphere;
                p.shapeRadius = 0.3f;
                root.AddComponent<AudioSource>();
            }};
}

class ActionEffectsTest : public ::testing::Test {
protected:
    ActionEffectsTest() {
        Entity& character = scene.CreateEntity("Character");
        // The effects' parent is a child of the character, so hiding the character also hides
        // whatever still hangs below it.
        Entity& effects = scene.CreateEntity("Effects", &character.transform());
        parent = &effects.transform();
        handler = &character.AddComponent<ActionEffectHandler>();
    }
    void Seconds(float s) { scene.Advance(s, 0.02f); }

    Scene scene;
    Transform* parent = nullptr;
    ActionEffectHandler* handler = nullptr;
};

TEST_F(ActionEffectsTest, EffectsAreMadeHiddenBelowTheParentAtTheTemplatesPoseAndScaleZero) {
    handler->deathEffectTemplate = Sparks("Death");
    handler->takeDamageEffectTemplate = Sparks("Hit");
    handler->Init(*parent, 0.3f);
    // Only the two effects with a template are walked here; the attack effect has none and must
    // stay an empty reference, as checked after the loop.
    for (const Ref<Entity>& effect : {handler->deathEffect, handler->takeDamageEffect}) {
        ASSERT_TRUE(effect);
        EXPECT_FALSE(effect->activeSelf());
        EXPECT_EQ(effect->transform().parent(), parent);
        EXPECT_EQ(effect->transform().localPosition(), Vector3(0, 1.2f, 0.3f));
        EXPECT_NEAR(effect->transform().localEulerAngles().y, 90.0f, 1e-3f);
        EXPECT_EQ(effect->transform().localScale(), Vector3::Zero());
        // The second argument of Init ends up as the volume of each effect's audio source.
        EXPECT_FLOAT_EQ(effect->GetComponent<AudioSource>()->volume(), 0.3f);
    }
    EXPECT_FALSE(handler->attackBeginEffect);
}

TEST_F(ActionEffectsTest, ParticlesOfAZeroScaleEffectSpreadInsteadOfCollapsingToAPoint) {
    handler->takeDamageEffectTemplate = Sparks("Hit");
    handler->Init(*parent, 1);
    handler->PlayTakeDamageEffect();
    Seconds(0.3f);
    const auto& particles = *handler->takeDamageEffect->GetComponent<ParticleSystem>();
    // At 40 particles a second, 0.3 s gives about 12, so more than 3 leaves room for frame
    // rounding while ruling out an empty loop below.
    ASSERT_GT(particles.particleCount(), 3);
    const Vector3 origin = handler->takeDamageEffect->transform().position();
    // Sparks start within 0.3 of the centre, so a farthest distance above 0.3 cannot come from the
    // emitter shape alone: the particles must have moved, and the zero scale must not have shrunk
    // their world positions.
    float farthest = 0;
    for (const Particle& p : particles.particles())
        farthest = std::max(farthest, (particles.WorldPosition(p) - origin).Magnitude());
    EXPECT_GT(farthest, 0.3f);  // 3 m/s for up to 0.3 s
}

TEST_F(ActionEffectsTest, EachHitRestartsTheTakeDamageEffectFromItsBeginning) {
    handler->takeDamageEffectTemplate = Sparks("Hit");
    handler->attackBeginEffectTemplate = Sparks("Attack");
    handler->Init(*parent, 1);
    handler->PlayTakeDamageEffect();
    // 0.4 s lies inside the 0.5 s duration of this effect, which does not loop, so the second hit
    // arrives while the first is still playing.
    Seconds(0.4f);
    const auto& particles = *handler->takeDamageEffect->GetComponent<ParticleSystem>();
    ASSERT_GT(particles.time(), 0.3f);
    // No frame runs between this call and the checks, so the clock has to be back near zero
    // through the call itself. The particles reference stays usable because the same component
    // restarts instead of being rebuilt.
    handler->PlayTakeDamageEffect();
    EXPECT_TRUE(handler->takeDamageEffect->activeSelf());
    EXPECT_LT(particles.time(), 0.05f);
    EXPECT_TRUE(particles.isEmitting());
    EXPECT_FALSE(handler->attackBeginEffect->activeSelf());
    handler->PlayAttackBeginEffect();
    EXPECT_TRUE(handler->attackBeginEffect->activeSelf());
}

TEST_F(ActionEffectsTest, DeathEffectStandsInTheCharactersPlaceUntilReset) {
    handler->deathEffectTemplate = Sparks("Death");
    handler->Init(*parent, 1);
    ASSERT_TRUE(handler->CanPlayDeathEffect());
    Entity& world = scene.CreateEntity("World");
    // The new parent stands away from the origin to expose a move that keeps the local pose: the
    // effect would jump from (0, 1.2, 0.3) to (10, 1.2, 0.3).
    world.transform().SetPosition({10, 0, 0});
    const Vector3 before = handler->deathEffect->transform().position();
    handler->PlayDeathEffect(&world.transform());
    EXPECT_TRUE(handler->deathEffect->activeSelf());
    EXPECT_EQ(handler->deathEffect->transform().parent(), &world.transform());
    EXPECT_EQ(handler->deathEffect->transform().position(), before);
    // The character is hidden meanwhile; the effect is not below it any more.
    handler->entity().SetActive(false);
    EXPECT_TRUE(handler->deathEffect->activeInHierarchy());
    handler->entity().SetActive(true);
    // Reset undoes the move as well as the showing: the effect returns below its first parent with
    // the template's local offset, ready for another death.
    handler->ResetEffects();
    EXPECT_FALSE(handler->deathEffect->activeSelf());
    EXPECT_EQ(handler->deathEffect->transform().parent(), parent);
    EXPECT_EQ(handler->deathEffect->transform().localPosition(), Vector3(0, 1.2f, 0.3f));
}

TEST_F(ActionEffectsTest, ACharacterWithoutTemplatesShowsNothingAndCannotPlayADeathEffect) {
    handler->Init(*parent, 1);
    EXPECT_FALSE(handler->CanPlayDeathEffect());
    // With no effects built, each of these calls has to do nothing, and the parent must end up
    // without children.
    handler->PlayTakeDamageEffect();
    handler->PlayAttackBeginEffect();
    handler->PlayDeathEffect(parent);
    handler->ResetEffects();
    handler->DisableEffects();
    EXPECT_EQ(parent->childCount(), 0);
}

TEST_F(ActionEffectsTest, DisableHidesEveryEffectInPlace) {
    handler->deathEffectTemplate = Sparks("Death");
    handler->takeDamageEffectTemplate = Sparks("Hit");
    handler->attackBeginEffectTemplate = Sparks("Attack");
    handler->Init(*parent, 1);
    handler->PlayTakeDamageEffect();
    handler->PlayAttackBeginEffect();
    // The death effect was built but not played, so this also covers disabling one that is already
    // hidden.
    handler->DisableEffects();
    EXPECT_FALSE(handler->takeDamageEffect->activeSelf());
    EXPECT_FALSE(handler->attackBeginEffect->activeSelf());
    EXPECT_FALSE(handler->deathEffect->activeSelf());
}

}  // namespace
}  // namespace fp::test
