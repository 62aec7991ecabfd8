// The player's combat and abilities on a real small world: bites, hits, death, invincibility,
// spells and mushrooms released at the throw event, eating and drinking, and the effects.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedBodyRenderer.h"
#include "game/effects/ActionEffectHandler.h"
#include "game/effects/MagicBall.h"
#include "game/effects/Projectile.h"
#include "game/effects/Propeller.h"
#include "game/player/PlayerPrey.h"
#include "game/player/PlayerRider.h"
#include "tests/game/player/PlayerFixture.h"

namespace fp::test {
namespace {

// A creature as the player's attacks see it.
class RecordingPrey : public Component, public PlayerPrey {
public:
    // Keeps each amount in call order, so one ElementsAre check covers how often the creature was
    // hit as well as how hard.
    void ApplyDamage(int damage) override { damages.push_back(damage); }
    void Eaten() override { ++eatenCount; }
    std::vector<int> damages;
    int eatenCount = 0;
};

// Counts Stop calls instead of setting a flag, because a second death must be seen not to stop the
// rider again.
class RecordingRider : public Component, public PlayerRider {
public:
    void Stop() override { ++stops; }
    int stops = 0;
};

// Which kind of thing a template made, so a test can count what was thrown.
class SpawnMark : public Component {
public:
    std::string kind;
};

// Start fills `rig` and `coordinator`; until a test calls it both are empty. The teleport test is
// the exception: it needs its spell in the details first and so builds its own player.
class PlayerCombat : public PlayerFixture {
protected:
    // Tests place their creatures relative to this reach, so changing it moves the near, far and
    // electricity targets along with it.
    static constexpr float kAttackRadius = 2.0f;
    static constexpr int kHealth = 260;
    static constexpr int kBite = 55;

    // The details are completed before StartCoordinator, so radius, material and templates are
    // already in place when the actions initialise from them. The layer masks follow it, and
    // Settle comes last so that tests begin with the animal at rest.
    void Start(const BodyOptions& options = {}) {
        rig = SpawnPlayer(OnFlatGround(), options);
        rig.actionDetails->attackRadius = kAttackRadius;
        rig.actionDetails->invincibleMat = invincible;
        rig.actionDetails->fireBallTemplate = Ball("FireBall");
        rig.actionDetails->iceBallTemplate = Ball("IceBall");
        // Unlike the balls, the electricity gets no collider and no rigid body: its damage is
        // expected within the throw event itself, not on a later contact.
        rig.actionDetails->electricityTemplate = {"Electricity", [](Entity& root) {
                                                      root.AddComponent<SpawnMark>().kind =
                                                          "Electricity";
                                                      root.AddComponent<Propeller>();
                                                  }};
        rig.actionDetails->mushroomTemplate = {
            "Mushroom", [](Entity& root) {
                root.AddComponent<SpawnMark>().kind = "Mushroom";
                // A disabled collider and a kinematic body keep the fresh mushroom inert: it
                // touches nothing and does not fall until something switches these over.
                root.AddComponent<BoxCollider>(Vector3{0.3f, 0.3f, 0.3f}).SetEnabled(false);
                root.AddComponent<Rigidbody>().SetIsKinematic(true);
                root.AddComponent<Projectile>();
            }};
        coordinator = &StartCoordinator(rig, kBite, kHealth);
        // No game controller here to hand over its layers.
        rig.actions->terrainLayer = terrainMask();
        rig.actions->enemyLayer = enemyMask();
        Settle();
    }

    // The lambda captures the pointer, not a copy of the text, and may run long after this call
    // returns. Pass string literals or other text that outlives the template.
    static Template Ball(const char* kind) {
        return {kind, [kind](Entity& root) {
                    root.AddComponent<SpawnMark>().kind = kind;
                    root.AddComponent<BoxCollider>(Vector3{0.3f, 0.3f, 0.3f}).SetEnabled(false);
                    root.AddComponent<Rigidbody>().SetIsKinematic(true);
                    root.AddComponent<MagicBall>();
                }};
    }

    // A creature standing on the ground at `position`, on the enemy layer unless told otherwise.
    RecordingPrey& Prey(Vector3 position, int layer = kEnemyLayer, float height = 2) {
        Entity& creature = scene.CreateEntity("Creature");
        creature.SetLayer(layer);
        creature.transform().SetPosition(position);
        // The box centre is raised by half the height so that its underside lies at `position`. A
        // height of 2 covers y 0 to 2, a height of 12 covers y 0 to 12.
        creature.AddComponent<BoxCollider>(Vector3{1, height, 1}, Vector3{0, height / 2, 0});
        return creature.AddComponent<RecordingPrey>();
    }

    // The order is whatever the scene search yields, so callers either test for emptiness or sort
    // before comparing.
    std::vector<std::string> Spawned() const {
        std::vector<std::string> kinds;
        for (SpawnMark* mark : scene.FindObjectsOfType<SpawnMark>()) kinds.push_back(mark->kind);
        return kinds;
    }

    // This and AttackCompleteEvent raise the clip events by hand, which lets a test choose the
    // moment instead of waiting for an animation to reach it.
    void ThrowEvent() { rig.animatorEvents->Throw(); }
    void AttackCompleteEvent() { rig.animatorEvents->AttackComplete(); }

    std::shared_ptr<Material> invincible = std::make_shared<Material>("Invincible");
    PlayerRig rig;
    PlayerLocalController* coordinator = nullptr;
};

TEST_F(PlayerCombat, BitesAlternateTheirAnimationAndEndAtTheCompletionEvent) {
    Start();
    std::vector<std::string> states;
    // Three rounds are the fewest that show both the change to the second animation and the return
    // to the first.
    for (int i = 0; i < 3; ++i) {
        rig.hub->Attack();
        EXPECT_EQ(rig.actions->myState, PlayerState::kAttack);
        // The animator takes up the requested state during a frame, so its name is read only after
        // this step.
        scene.Step(1);
        states.push_back(rig.animator->CurrentStateName());
        AttackCompleteEvent();
        EXPECT_EQ(rig.actions->myState, PlayerState::kIdle);
        scene.Step(1);
    }
    EXPECT_THAT(states, ::testing::ElementsAre("Attack", "Attack2", "Attack"));
    // Handled once: a later completion event of another clip leaves other states alone.
    rig.actions->myState = PlayerState::kEating;
    AttackCompleteEvent();
    EXPECT_EQ(rig.actions->myState, PlayerState::kEating);
}

TEST_F(PlayerCombat, ABiteHurtsOnlyCreaturesInReachOnTheEnemyLayer) {
    Start();
    const float reach = kAttackRadius;
    // Box edges decide as well as centres: near covers z 1.3 to 2.3 and so crosses the reach of 2,
    // while far stands at 3.5 and begins at z 3.
    RecordingPrey& near = Prey({0, 0, reach - 0.2f});
    RecordingPrey& far = Prey({0, 0, reach + 1.5f});
    // At (0.5, -1.5) the rock's centre lies about 1.58 from the origin, inside the reach of 2, so
    // its layer is what must keep it from being hurt.
    RecordingPrey& rock = Prey({0.5f, 0, 0.5f - reach}, kGroundLayer);
    scene.Step(1);
    rig.hub->Attack();
    EXPECT_THAT(near.damages, ::testing::ElementsAre(kBite));
    EXPECT_TRUE(far.damages.empty());
    EXPECT_TRUE(rock.damages.empty());
}

// The effect belongs to the bite, not to the hit: it must switch on even though the returned list
// of victims is empty.
TEST_F(PlayerCombat, ABiteAtNothingStillPlaysItsEffectAndADeadAnimalDoesNotBite) {
    Start({.withBodyEffects = true});
    Entity* effect = rig.actions->attackEffect.Get();
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(rig.actions->Attack().empty());
    EXPECT_TRUE(effect->activeSelf());

    // One unit away is well within reach, so after the death an empty result can come only from
    // being dead, not from a lack of prey.
    RecordingPrey& near = Prey({0, 0, 1});
    scene.Step(1);
    rig.hub->Die();
    EXPECT_TRUE(rig.actions->Attack().empty());
    // The same refusal must hold when the bite comes through the hub, where other subscribers
    // could deal the damage.
    rig.hub->Attack();
    EXPECT_TRUE(near.damages.empty());
}

// The flag tells the actions that the animal is dead. With it set even an idle animal stays idle,
// so no hit reaction is shown.
TEST_F(PlayerCombat, HitsShowOnlyWhileIdleOrAlreadyHit) {
    struct Case {
        PlayerState before;
        bool isDead;
        PlayerState after;
    };
    const Case cases[] = {
        {PlayerState::kIdle, false, PlayerState::kGetHit},
        {PlayerState::kGetHit, false, PlayerState::kGetHit},
        {PlayerState::kWalk, false, PlayerState::kWalk},
        {PlayerState::kAttack, false, PlayerState::kAttack},
        {PlayerState::kIdle, true, PlayerState::kIdle},
    };
    Start();
    for (const Case& c : cases) {
        // The state is written directly so that no row depends on what the row before it left
        // behind.
        rig.actions->myState = c.before;
        rig.actions->ApplyDamage(c.isDead);
        EXPECT_EQ(rig.actions->myState, c.after) << static_cast<int>(c.before) << " " << c.isDead;
    }
}

TEST_F(PlayerCombat, DeathFreezesTheBodyAndStopsTheRiderHiddenWithTheModel) {
    Start();
    // The rider sits inside the model, which the death effect hides.
    Entity& rider = scene.CreateEntity("Rider", &rig.model->transform());
    auto& riderFigure = rider.AddComponent<RecordingRider>();
    // On the body, as bodies that creatures share carry it.
    auto& effects = rig.modelDetails->entity().AddComponent<ActionEffectHandler>();
    // The builder adds nothing, since the test only needs the effect to exist and to be active
    // after death.
    effects.deathEffectTemplate = {"Death", [](Entity&) {}};
    rig.actions->Init(terrainMask(), enemyMask(), 0.6f, true, false);  // takes the handler up
    std::vector<int> deathSounds;
    rig.actions->OnPlayDeathSound.Add([&] { deathSounds.push_back(1); });

    // Dying twice must act once: a second pass would raise the stop count and the number of death
    // sounds above 1.
    rig.hub->Die();
    rig.hub->Die();
    EXPECT_TRUE(rig.actions->IsDead());
    EXPECT_FALSE(rig.model->activeSelf());
    ASSERT_TRUE(effects.deathEffect);
    EXPECT_TRUE(effects.deathEffect->activeSelf());
    EXPECT_EQ(riderFigure.stops, 1);
    EXPECT_EQ(deathSounds.size(), 1u);
    EXPECT_FALSE(rig.provokeTrigger->entity().activeSelf());
    EXPECT_FALSE(rig.capsule->enabled());
    EXPECT_TRUE(rig.animator->GetBool(PlayerActions::kIsDeadBool));

    // The capsule is off by now, so the ground no longer carries the body. An exactly equal
    // position after a second shows that neither the input nor gravity moves it.
    const Vector3 at = rig.player->transform().position();
    rig.actions->Move({0, 5});
    scene.Advance(1);
    EXPECT_EQ(rig.player->transform().position(), at);
}

TEST_F(PlayerCombat, ASecondInvincibilityCastRestartsTheFullDuration) {
    Entity& aura = scene.CreateEntity("Aura");
    aura.SetActive(false);
    Start();
    rig.actions->invincibleEffect = aura;
    auto& renderer = rig.model->AddComponent<SkinnedBodyRenderer>();
    auto fur = std::make_shared<Material>("Fur");
    auto tattoo = std::make_shared<Material>("Tattoo");
    // Only the first slot is exchanged for the invincible look; the second material must come
    // through the whole effect unchanged.
    renderer.SetMaterials({fur, tattoo});
    rig.actions->myRenderers = {Ref<SkinnedBodyRenderer>(renderer)};

    rig.hub->ApplyMagic(MagicType::kInvincibility, 65);
    scene.Advance(3);
    rig.hub->ApplyMagic(MagicType::kInvincibility, 65);
    // The casts are at 0 and 3 seconds, and this check is at 6.9. With a duration of about 4
    // seconds, an end counted from the first cast would already have passed, so a true answer
    // shows the restart.
    scene.Advance(3.9f);
    EXPECT_TRUE(rig.actions->IsInvincible());
    EXPECT_EQ(renderer.sharedMaterial(), invincible);
    EXPECT_EQ(renderer.sharedMaterials()[1], tattoo) << "the tattoo pass stays";
    EXPECT_TRUE(aura.activeSelf());
    // 500 is more than the full health of 260 and would kill if it got through. The false answer
    // means the blow was not deadly, and the health must stay full.
    EXPECT_FALSE(rig.hub->ApplyDamage(500));
    EXPECT_EQ(coordinator->myHealth, kHealth);

    // Now 4.1 seconds after the second cast. Durations that added up would last until about 8
    // seconds and fail here.
    scene.Advance(0.2f);
    EXPECT_FALSE(rig.actions->IsInvincible());
    EXPECT_EQ(renderer.sharedMaterial(), fur) << "the fur comes back, not the invincible look";
    EXPECT_FALSE(aura.activeSelf());
}

TEST_F(PlayerCombat, InvincibilityOnASwappedBodyRestoresThatBodysOwnMaterials) {
    Start();
    auto makeBody = [&](int renderers, const char* name) {
        std::vector<Ref<SkinnedBodyRenderer>> list;
        for (int i = 0; i < renderers; ++i) {
            Entity& part = scene.CreateEntity(name, &rig.model->transform());
            auto& renderer = part.AddComponent<SkinnedBodyRenderer>();
            // Each renderer gets a material with its own number in the name, so a material handed
            // back to the wrong renderer shows up.
            renderer.SetSharedMaterial(std::make_shared<Material>(name + std::to_string(i)));
            list.emplace_back(renderer);
        }
        return list;
    };
    const auto first = makeBody(1, "Wolf");
    const auto ridden = makeBody(3, "Mammoth");

    rig.actions->myRenderers = first;
    rig.actions->ApplyMagic(MagicType::kInvincibility, 0);
    // Five seconds outlast the effect, so the look is gone and the materials are back before the
    // next body is put in.
    scene.Advance(5);
    EXPECT_EQ(first[0]->sharedMaterial()->name, "Wolf0");

    // The riding swap brings three renderers; each must get its own material back.
    rig.actions->myRenderers = ridden;
    // The first body had one renderer and this one has three. Materials remembered from the
    // earlier cast would be too few and would carry the wrong names.
    rig.actions->ApplyMagic(MagicType::kInvincibility, 0);
    for (const auto& renderer : ridden) EXPECT_EQ(renderer->sharedMaterial(), invincible);
    scene.Advance(5);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ridden[i]->sharedMaterial()->name, "Mammoth" + std::to_string(i));
    }

    // Swapped while invincible: the new body never wore the look and keeps its own.
    rig.actions->ApplyMagic(MagicType::kInvincibility, 0);
    // When the effect ends, the remembered materials belong to the three ridden renderers. They
    // must not be written to whatever list is current at that time.
    rig.actions->myRenderers = first;
    scene.Advance(5);
    EXPECT_EQ(first[0]->sharedMaterial()->name, "Wolf0");
    EXPECT_FALSE(rig.actions->IsInvincible());
}

TEST_F(PlayerCombat, EachCastReleasesOneSpellOfItsOwnTypeAtTheThrowEvent) {
    struct Case {
        const char* name;
        // Casts pile up until the throw event, so a row with two of them expects both spells from
        // the same event.
        std::vector<MagicType> casts;
        bool withMushroom;
        std::vector<std::string> spawned;
    };
    const Case cases[] = {
        {"fireball", {MagicType::kFireball}, false, {"FireBall"}},
        {"ice ball", {MagicType::kIceBall}, false, {"IceBall"}},
        {"electricity", {MagicType::kElectricity}, false, {"Electricity"}},
        {"two casts before the throw",
         {MagicType::kFireball, MagicType::kIceBall},
         false,
         {"FireBall", "IceBall"}},
        {"a spell and a mushroom", {MagicType::kIceBall}, true, {"IceBall", "Mushroom"}},
    };
    Start();
    // All rows share one player, so each must end idle and with its spawned objects gone, or the
    // next would start with leftovers.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (MagicType type : c.casts) rig.hub->ApplyMagic(type, 65);
        if (c.withMushroom) rig.hub->LaunchMushroom();
        EXPECT_TRUE(Spawned().empty()) << "nothing leaves before the throw event";
        ThrowEvent();
        ThrowEvent();  // a second event releases nothing more
        std::vector<std::string> spawned = Spawned();
        // Sorting removes the dependence on search order; the expected lists are therefore written
        // alphabetically, as in FireBall, IceBall.
        std::sort(spawned.begin(), spawned.end());
        EXPECT_EQ(spawned, c.spawned);
        AttackCompleteEvent();
        EXPECT_EQ(rig.actions->myState, PlayerState::kIdle);
        for (SpawnMark* mark : scene.FindObjectsOfType<SpawnMark>()) scene.Destroy(mark->entity());
        // The step completes the removal, so that the next row's check for an empty scene before
        // the throw does not find old spells.
        scene.Step(1);
    }
}

TEST_F(PlayerCombat, SpellsHurtWithTheCastsDamageAtTheirOwnTime) {
    struct Case {
        MagicType type;
        bool hitsAtOnce;
        float targetZ;  // beyond the bite: within three bites for the arc, in the balls' flight
        float targetHeight;
    };
    // The electricity target stands at 1.5 * 2 = 3, beyond the bite's 2 but below three bites, 6.
    // The balls get a target 12 high at distance 8, so the exact height of their flight does not
    // matter.
    const Case cases[] = {{MagicType::kElectricity, true, 1.5f * kAttackRadius, 2},
                          {MagicType::kFireball, false, 8, 12},
                          {MagicType::kIceBall, false, 8, 12}};
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.type));
        RecordingPrey& target = Prey({0, 0, c.targetZ}, kEnemyLayer, c.targetHeight);
        RecordingPrey& away = Prey({-12, 0, -4});
        scene.Step(1);
        // The fraction is dropped, not rounded: 65.8 must arrive as 65.
        rig.hub->ApplyMagic(c.type, 65.8f);  // stamina and attack as the HUD passes them
        ThrowEvent();
        // Checked before time moves on: electricity has hurt its target within the throw event,
        // while a ball has not hit anything yet.
        EXPECT_EQ(target.damages.empty(), !c.hitsAtOnce);
        // Two seconds cover the flight and also leave room for an unwanted second hit, which the
        // single-element match would catch.
        scene.Advance(2);
        // The ball's own blast damage is five times larger; the player's handler decides.
        EXPECT_THAT(target.damages, ::testing::ElementsAre(65));
        EXPECT_TRUE(away.damages.empty());
        AttackCompleteEvent();
        scene.Destroy(target.entity());
        scene.Destroy(away.entity());
        scene.Step(1);
    }
}

// Eating and drinking share one state, so the sound is what tells the two apart. A null sound in a
// row means that the request was refused silently.
TEST_F(PlayerCombat, EatingAndDrinkingStartOnlyFromIdle) {
    struct Case {
        PlayerState before;
        bool drink;
        PlayerState after;
        const char* sound;
    };
    const Case cases[] = {
        {PlayerState::kIdle, false, PlayerState::kEating, "eat"},
        {PlayerState::kIdle, true, PlayerState::kEating, "drink"},
        {PlayerState::kWalk, true, PlayerState::kWalk, nullptr},
        {PlayerState::kAttack, false, PlayerState::kAttack, nullptr},
    };
    Start();
    std::vector<std::string> sounds;
    rig.actions->OnPlayEatSound.Add([&] { sounds.emplace_back("eat"); });
    rig.actions->OnPlayDrinkSound.Add([&] { sounds.emplace_back("drink"); });
    for (const Case& c : cases) {
        sounds.clear();
        rig.actions->myState = c.before;
        if (c.drink) {
            rig.hub->DrinkStart();
        } else {
            rig.hub->EatStart();
        }
        EXPECT_EQ(rig.actions->myState, c.after);
        EXPECT_EQ(sounds, c.sound ? std::vector<std::string>{c.sound} : std::vector<std::string>{});
    }
    // Ending a drink leaves the shared eating state, so the test can enter it directly without
    // starting a drink first.
    rig.actions->myState = PlayerState::kEating;
    rig.hub->DrinkEnd();
    EXPECT_EQ(rig.actions->myState, PlayerState::kIdle);
}

TEST_F(PlayerCombat, TheTeleportEffectRestartsAtItsDistanceUnlessDead) {
    Entity& spell = scene.CreateEntity("WaterSpell");
    spell.transform().SetLocalPosition({0.2f, 1, 3});
    spell.SetActive(false);
    rig = SpawnPlayer(OnFlatGround());
    // With false the local offset (0.2, 1, 3) is kept under the new parent instead of being
    // recalculated from the world position.
    spell.transform().SetParent(&rig.actionDetails->transform(), false);
    rig.actionDetails->waterSpellEffect = spell;
    coordinator = &StartCoordinator(rig, kBite, kHealth);

    // Showing the effect with true pulls it in to z 0 and leaves x and y alone. The port that
    // follows must bring back the distance of 3 from the details.
    rig.actions->ShowWaterSpellEffect(true);
    EXPECT_TRUE(spell.activeSelf());
    EXPECT_EQ(spell.transform().localPosition(), Vector3(0.2f, 1, 0));
    rig.hub->Port({5, 0, 5});
    EXPECT_EQ(spell.transform().localPosition(), Vector3(0.2f, 1, 3));

    // Switched off by hand first, because otherwise it would still be active from the earlier port
    // and the last check could not show that death blocks it.
    spell.SetActive(false);
    rig.hub->Die();
    rig.hub->Port({5, 0, 5});
    EXPECT_FALSE(spell.activeSelf());
}

}  // namespace
}  // namespace fp::test
