// The real animal against the real training dummy: the damage numbers come from the stored
// upgrades, every source reaches the target through its one damage handler, invincibility
// refuses damage and an empty health meter is death.
#include <gtest/gtest.h>

#include "content/World.h"
#include "content/creatures/Wildlife.h"
#include "content/training/TrainingDummy.h"
#include "content/world/IslandWorld.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/creatures/EnemyActions.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/MyDataController.h"
#include "game/player/PlayerActions.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerLocalController.h"
#include "game/ui/hud/GameUI.h"
#include "tests/game/StoreFixture.h"

namespace fp::content {
namespace {

class CombatTest : public test::StoreFixture {
protected:
    ~CombatTest() override { EndGame(); }

    void StartGame() {
        for (MagicType t : {MagicType::kElectricity, MagicType::kInvincibility}) {
            MyDataController::IncrementMyMagicItem(t, 2);
        }
        RegisterResources(scene);
        scene.Load(BuildWorld);
        scene.Step(1);
        GameController::SharedController()->StartGame();
        scene.Advance(12);  // the opening flight is over
        hud = GameController::SharedController()->gameUI.Get();
        player = scene.FindWithTag("Player");
        hub = player->GetComponent<PlayerController>();
        coordinator = player->GetComponent<PlayerLocalController>();
        actions = player->GetComponent<PlayerActions>();
        dummy = PlaceDummy();
    }
    void EndGame() {
        scene.Load(nullptr);
        GameController::ResetProcessState();
    }

    // The world holds no dummy: the test puts one a few strides ahead of the animal.
    TrainingDummy* PlaceDummy() {
        const Vector3 at = player->transform().position() + Vector3{0, 0, 6};
        Entity& placed = scene.Instantiate(TrainingDummyTemplate(),
                                           IslandWorld::Terrain().GroundPoint(at.x, at.z),
                                           Quaternion::Identity());
        return placed.GetComponent<TrainingDummy>();
    }

    // The animal a short stride in front of the dummy, facing it.
    void FaceDummy() {
        const Vector3 target = dummy->transform().position();
        const Vector3 at =
            IslandWorld::Terrain().GroundPoint(target.x, target.z - 2.5f) + Vector3{0, 0.3f, 0};
        player->transform().SetPositionAndRotation(at, Quaternion::Identity());
        auto* body = player->GetComponent<Rigidbody>();
        body->SetPosition(at);
        body->SetRotation(Quaternion::Identity());
        body->SetVelocity(Vector3::Zero());
        scene.Advance(0.5f);
    }

    // Lets the attack clip play to its throw and completion events.
    void FinishClip() { scene.Advance(1.5f); }

    Scene scene;
    GameUI* hud = nullptr;
    Entity* player = nullptr;
    PlayerController* hub = nullptr;
    PlayerLocalController* coordinator = nullptr;
    PlayerActions* actions = nullptr;
    TrainingDummy* dummy = nullptr;
};

TEST_F(CombatTest, DamageFollowsTheStoredUpgradesThroughOneHandlerPerTarget) {
    struct Case {
        int strength, attack, stamina;  // upgrades bought: each adds a tenth, up to 0.99
        int health, bite, spell;        // what the player has and deals, truncated
    };
    const Case cases[] = {
        {0, 0, 0, 260, 55, 10 + 55},
        {2, 1, 3, 312, 60, 73},   // 1.2 x 260; 1.1 x 55 = 60.5; 1.3 x 10 + 60.5
        {12, 5, 3, 517, 82, 95},  // 1.99 x 260 = 517.4; 1.5 x 55 = 82.5; 13 + 82.5
    };
    int stored[3] = {0, 0, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        const int wanted[3] = {c.strength, c.attack, c.stamina};
        for (int type = 0; type < 3; ++type) {
            for (; stored[type] < wanted[type]; ++stored[type]) {
                MyDataController::IncrementUpgradeValue(static_cast<UpgradeType>(type));
            }
        }
        StartGame();
        ASSERT_NE(dummy, nullptr);
        ASSERT_NE(coordinator, nullptr);
        EXPECT_EQ(coordinator->myHealth, c.health);
        FaceDummy();

        hud->OnAttackPressed();
        EXPECT_EQ(dummy->lastDamage, c.bite);
        FinishClip();
        EXPECT_EQ(actions->myState, PlayerState::kIdle) << "the clip's completion ends the bite";

        hud->OnMagicPressed(MagicType::kElectricity);
        EXPECT_EQ(dummy->hitCount, 1) << "the arc leaves at the clip's throw event";
        FinishClip();
        EXPECT_EQ(dummy->hitCount, 2);
        EXPECT_EQ(dummy->lastDamage, c.spell);
        EXPECT_EQ(dummy->totalDamage, c.bite + c.spell);

        // A creature's bite on the player: invincibility refuses it, then it counts.
        hud->OnMagicPressed(MagicType::kInvincibility);
        EXPECT_FALSE(hub->ApplyDamage(100));
        EXPECT_EQ(coordinator->myHealth, c.health);
        scene.Advance(4.5f);
        EXPECT_FALSE(hub->ApplyDamage(100));
        EXPECT_EQ(coordinator->myHealth, c.health - 100);

        // Death at zero: the last hit answers true and the emptied meter ends the animal.
        EXPECT_TRUE(hub->ApplyDamage(c.health - 100));
        EXPECT_EQ(coordinator->myHealth, 0);
        scene.Step(2);
        EXPECT_TRUE(actions->IsDead());
        hud->OnAttackPressed();
        EXPECT_EQ(dummy->hitCount, 2) << "a dead animal does not bite";
        EndGame();
    }
}

TEST_F(CombatTest, TheDummyFallsAtZeroIsEatenAndStandsUpAgain) {
    StartGame();
    ASSERT_NE(dummy, nullptr);
    dummy->maxHealth = dummy->health = 100;
    FaceDummy();
    bool eatButton = false;
    hub->OnShowEatButton.Add([&](bool show) { eatButton = show; });

    hud->OnAttackPressed();
    FinishClip();
    hud->OnAttackPressed();  // 55 + 55 passes 100
    FinishClip();
    EXPECT_TRUE(dummy->IsDown());
    EXPECT_TRUE(eatButton) << "the fallen dummy is something to eat";
    hud->OnAttackPressed();
    FinishClip();
    EXPECT_EQ(dummy->hitCount, 2) << "a fallen dummy takes no more hits";

    hub->EatStart();
    hub->EatEnd(true);
    EXPECT_EQ(dummy->timesEaten, 1);
    EXPECT_FALSE(eatButton);
    scene.Advance(dummy->reviveTime + 0.5f);
    EXPECT_FALSE(dummy->IsDown());
    EXPECT_EQ(dummy->health, dummy->maxHealth);
    hud->OnAttackPressed();
    EXPECT_EQ(dummy->hitCount, 3);
}

// A creature killed while it leans on the animal: its body turns into the eat zone where the
// animal already stands, and that must count as walking into it.
TEST_F(CombatTest, AKillTouchingTheAnimalShowsTheEatButtonAndIsEaten) {
    StartGame();
    static const auto species = WildlifeSpecies();
    static const WildlifeTemplates templates = BuildWildlifeTemplates(species);
    std::size_t deer = 0;
    while (deer < species.size() && species[deer].name != "Deer") ++deer;
    ASSERT_LT(deer, species.size());
    FaceDummy();
    dummy->entity().SetActive(false);
    const Vector3 ahead = player->transform().position() + Vector3{0, 0, 1.2f};
    Entity& prey = scene.Instantiate(templates.placed[deer],
                                     IslandWorld::Terrain().GroundPoint(ahead.x, ahead.z),
                                     Quaternion::Euler({0, 90, 0}));
    auto* creature = prey.GetComponent<EnemyActions>();
    creature->speed = 0;  // stays where it leans
    bool eatButton = false;
    hub->OnShowEatButton.Add([&](bool show) { eatButton = show; });
    scene.Advance(1.5f);
    // The animal presses on, as a player holding the stick forward does.
    auto* body = player->GetComponent<Rigidbody>();
    auto pressOn = [&](int steps) {
        for (int i = 0; i < steps; ++i) {
            body->SetVelocity({0, body->velocity().y, 2});
            scene.Step(1);
        }
    };
    pressOn(30);
    ASSERT_TRUE(creature->IsAlive());
    ASSERT_LT(Vector3::Distance(prey.transform().position(), player->transform().position()), 2.5f)
        << "the creature leans on the animal when it dies";

    creature->ApplyDamage(creature->maxHealth);
    body->SetVelocity(Vector3::Zero());
    scene.Step(5);
    ASSERT_FALSE(creature->IsAlive());
    EXPECT_TRUE(eatButton) << "the kill is something to eat";
    EXPECT_EQ(coordinator->enemyToEat.Get(), &prey);
}

int EntitiesBelow(const Transform& t) {
    int n = 1;
    for (int i = 0; i < t.childCount(); ++i) n += EntitiesBelow(*t.GetChild(i));
    return n;
}

TEST_F(CombatTest, EachPortReplaysTheOneTeleportEffectWhereTheAnimalLeaves) {
    StartGame();
    ASSERT_NE(actions, nullptr);
    Entity* effect = actions->waterSpellEffect.Get();
    ASSERT_NE(effect, nullptr) << "the player carries its teleport effect";
    // The player's own entities and the scene's roots: the wildlife around lives and dies on its
    // own, so the whole scene's count is no measure of what ports leave behind.
    auto entities = [this] {
        return EntitiesBelow(player->transform()) + static_cast<int>(scene.roots().size());
    };
    auto particlesNear = [effect](Vector3 at, float within) {
        int near = 0, far = 0;
        for (ParticleSystem* p : effect->GetComponentsInChildren<ParticleSystem>()) {
            for (const Particle& particle : p->particles()) {
                const Vector3 d = p->WorldPosition(particle) - at;
                (Vector3{d.x, 0, d.z}.Magnitude() < within ? near : far) += 1;
            }
        }
        return std::make_pair(near, far);
    };
    const int before = entities();
    for (int port = 0; port < 6; ++port) {
        SCOPED_TRACE(port);
        const Vector3 left = player->transform().position();
        const float away = port % 2 == 0 ? 25.0f : -25.0f;  // back and forth over the valley
        const Vector3 to =
            IslandWorld::Terrain().GroundPoint(left.x + away, left.z) + Vector3{0, 0.3f, 0};
        hub->Port(to);
        scene.Advance(0.3f);
        EXPECT_TRUE(effect->activeInHierarchy());
        const auto [near, far] = particlesNear(left, 4);
        EXPECT_GT(near, 30) << "it streams up where the animal stands";
        EXPECT_EQ(far, 0);
        scene.Advance(0.75f);  // just past the port's second
        const Vector3 now = player->transform().position();
        EXPECT_LT(Vector3::Distance({now.x, 0, now.z}, {to.x, 0, to.z}), 0.5f);
        EXPECT_EQ(particlesNear(left, 4).second, 0) << "and stays there as the animal goes";
        scene.Advance(2.25f);
    }
    EXPECT_EQ(entities(), before) << "one effect, replayed, and nothing piling up";
}

}  // namespace
}  // namespace fp::content
