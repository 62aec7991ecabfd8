// State dumps follow thrown objects and character effects through their phases.
#include <gtest/gtest.h>

#include "engine/inspect/StateWriters.h"
#include "game/effects/ActionEffectHandler.h"
#include "game/effects/Propeller.h"
#include "tests/game/effects/EffectsFixture.h"

namespace fp::test {
namespace {

// Starts from an empty object on each call, so the values read are those of the component at that
// moment and nothing lingers from an earlier dump.
nlohmann::json Dump(const Component& component) {
    nlohmann::json out = nlohmann::json::object();
    StateWriters::Write(component, out);
    return out;
}

using EffectsStateTest = EffectsTest;

TEST_F(EffectsStateTest, ABallsDumpFollowsItFromTheThrowToItsBlast) {
    MagicBall& ball = Ball();
    EXPECT_EQ(Dump(ball)["phase"], "ready");
    // The dump holds derived values, not the arguments: damage 3 x 5 = 15 and blast radius 2 x 3 =
    // 6.
    ball.Throw(*thrower, 3, 2.0f, Layers::MaskOf(kEnemyLayer), 0);
    nlohmann::json flying = Dump(ball);
    EXPECT_EQ(flying["phase"], "flying");
    EXPECT_EQ(flying["damage"], 15);
    EXPECT_EQ(flying["blastRadius"], 6.0f);
    // With no throwing force the ball just drops and bounces; the limit of 100 steps, or 2 s,
    // keeps a ball that fails to explode from hanging the test.
    for (int i = 0; i < 100 && !ball.hasExploded; ++i) Steps(1);
    EXPECT_EQ(Dump(ball)["phase"], "exploded");
    Seconds(0.8f);
    EXPECT_EQ(Dump(ball)["phase"], "spent");
}

TEST_F(EffectsStateTest, MushroomBoltAndCharacterEffectsReportTheirPhases) {
    Projectile& mushroom = Mushroom();
    EXPECT_EQ(Dump(mushroom)["phase"], "ready");
    mushroom.Throw(*thrower, 300);
    EXPECT_EQ(Dump(mushroom)["phase"], "flying");

    Entity& bolt = scene.CreateEntity("Electricity");
    auto& propeller = bolt.AddComponent<Propeller>();
    EXPECT_EQ(Dump(propeller)["phase"], "ready");
    propeller.Init(*thrower);
    // 25 steps of 0.02 s; the tolerance on the age allows for one step more or less.
    Seconds(0.5f);
    EXPECT_EQ(Dump(propeller)["phase"], "flying");
    EXPECT_NEAR(Dump(propeller)["age"].get<float>(), 0.5f, 0.03f);

    auto& handler = thrower->entity().AddComponent<ActionEffectHandler>();
    // The builder adds no components, so the phase reported must not depend on a particle system
    // or a sound being there.
    handler.takeDamageEffectTemplate = {"Hit", [](Entity&) {}};
    handler.Init(*thrower, 1);
    handler.PlayTakeDamageEffect();
    const nlohmann::json effects = Dump(handler);
    EXPECT_EQ(effects["takeDamage"], "playing");
    EXPECT_EQ(effects["death"], "absent");
    EXPECT_EQ(effects["attackBegin"], "absent");
}

}  // namespace
}  // namespace fp::test
