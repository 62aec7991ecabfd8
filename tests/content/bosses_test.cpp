// The bosses as authored: giants of their kind in their own colours, each level stronger, where
// the chain sends the player, with their guards around them; and the ambush parties, drawn from
// the attackers of each part of the island.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/World.h"
#include "content/creatures/Ambushes.h"
#include "content/creatures/Bosses.h"
#include "content/quests/QuestChain.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "game/creatures/AmbushController.h"
#include "game/creatures/EnemyBossActions.h"
#include "game/creatures/EnemyController.h"
#include "game/gameflow/GameController.h"
#include "game/quests/EnemyHuntQuest.h"
#include "game/quests/MiniQuest.h"
#include "game/ui/hud/MiniMapItemPlacer.h"

namespace fp::content {
namespace {

// The list is built once and kept, so the returned reference stays good for the rest of the run.
// An unknown name is recorded as a failure and answered with the first species, which lets the
// caller carry on.
const SpeciesRecipe& Kin(const std::string& name) {
    static const std::vector<SpeciesRecipe> species = WildlifeSpecies();
    for (const SpeciesRecipe& s : species) {
        if (s.name == name) return s;
    }
    ADD_FAILURE() << name;
    return species.front();
}

// Measures the box worked out from the recipe, so no creature has to be spawned.
float Height(const SpeciesRecipe& r) {
    return BoxOf(r).size.y;
}

TEST(BossesContent, EachBossIsAGiantInItsOwnColoursAndItsSuperBossMoreSo) {
    // The brown bear is the yardstick: every boss must stand more than 1.3 times as high.
    const float tallestWildlife = Height(Kin("BrownBear"));
    std::set<BossType> bosses, supers;
    for (const BossRecipe& boss : BossRecipes()) {
        (boss.isSuper ? supers : bosses).insert(boss.type);
        EXPECT_GT(Height(boss.body), tallestWildlife * 1.3f) << boss.body.name;
        EXPECT_TRUE(boss.body.canAttack) << boss.body.name;
        EXPECT_FALSE(boss.guards.empty()) << boss.body.name;
        // Kin fails the test for a guard that is not among the wildlife, so this checks the name
        // as well as the temper.
        for (const std::string& guard : boss.guards) EXPECT_TRUE(Kin(guard).canAttack) << guard;
        if (!boss.isSuper) continue;
        const BossRecipe* plain = nullptr;
        // Finds the ordinary boss of the same type. The pointer is used after the loop, so the
        // recipes must come from a list that outlasts it.
        for (const BossRecipe& other : BossRecipes()) {
            if (other.type == boss.type && !other.isSuper) plain = &other;
        }
        ASSERT_NE(plain, nullptr);
        const Vector3 big = BoxOf(boss.body).size, small = BoxOf(plain->body).size;
        EXPECT_GT(big.x, small.x);
        EXPECT_GT(big.y, small.y);
        EXPECT_GT(big.z, small.z);
        EXPECT_GT(boss.body.stats.maxHealth, plain->body.stats.maxHealth);
        // Damage may stay level between the two, while health has to rise.
        EXPECT_GE(boss.body.stats.damageValue, plain->body.stats.damageValue);
        EXPECT_FALSE(boss.body.colour == plain->body.colour) << boss.body.name;
        EXPECT_FALSE(boss.aura == plain->aura) << boss.body.name;
        EXPECT_GT(boss.guards.size(), plain->guards.size());
    }
    // Sets keep each type once, so four in both means that no type is missing from either kind.
    EXPECT_EQ(bosses.size(), 4u);
    EXPECT_EQ(supers.size(), 4u);
    // The wolf boss towers over the pack it leads.
    EXPECT_GT(Height(FindBoss("WolfBoss")->body), Height(Kin("GreyWolf")) * 2);
}

TEST(BossesContent, TheBossQuestsCallUpEachBossThenEachSuperBoss) {
    const std::vector<QuestRow>& rows = QuestChainRows();
    // Fatal, because the loop below reads up to row 26.
    ASSERT_EQ(rows.size(), 27u);
    const BossType order[] = {BossType::kMammoth, BossType::kDragon, BossType::kWolf,
                              BossType::kSabertooth};
    // The last eight rows run through the four types twice. Row 24 gives (24 - 19) % 4 = 1, the
    // dragon, and being past 22 it must be the super one.
    for (std::size_t i = 19; i < 27; ++i) {
        ASSERT_EQ(rows[i].goals.size(), 1u) << rows[i].title;
        const GoalSpot& goal = rows[i].goals[0];
        EXPECT_EQ(goal.kind, GoalKind::kBoss);
        const BossRecipe* boss = FindBoss(goal.creature);
        ASSERT_NE(boss, nullptr) << goal.creature;
        EXPECT_EQ(boss->type, order[(i - 19) % 4]) << rows[i].title;
        EXPECT_EQ(boss->isSuper, i >= 23) << rows[i].title;
    }
}

TEST(BossesContent, AmbushPartiesAreLandAttackersOfTheirPartOfTheIsland) {
    const std::vector<SpeciesRecipe> species = WildlifeSpecies();
    std::vector<Template> templates;
    // Only the names are filled in, since the parties are checked by name and nothing is spawned.
    for (const SpeciesRecipe& s : species) templates.push_back({s.name, nullptr});
    AmbushController ambushes;
    AuthorAmbushes(ambushes, species, templates);
    EXPECT_GT(ambushes.ambushTime, 0);
    // The general party and each biome's own go through the same checks. The pointers reach into
    // ambushes, which must not change while they are in use.
    std::vector<const std::vector<Template>*> parties = {&ambushes.ambushEnemyTemplates};
    for (const AmbushController::Biome& biome : ambushes.biomes)
        parties.push_back(&biome.templates);
    EXPECT_GE(ambushes.biomes.size(), 4u);
    for (const std::vector<Template>* party : parties) {
        EXPECT_FALSE(party->empty());
        for (const Template& t : *party) {
            const SpeciesRecipe& s = Kin(t.name);
            EXPECT_TRUE(s.canAttack) << t.name;
            EXPECT_EQ(s.type, EnemyType::kLand) << t.name;
        }
    }
}

// Loads the whole world for each test. The destructor unloads it and then resets the state
// GameController keeps for the process, which would otherwise carry over into the next test.
class BossArenaTest : public ::testing::Test {
protected:
    BossArenaTest() {
        RegisterResources(scene);
        scene.Load(BuildWorld);
        scene.Step(1);
    }
    ~BossArenaTest() override {
        scene.Load(nullptr);
        GameController::ResetProcessState();
    }
    Scene scene;
};

TEST_F(BossArenaTest, EachBossQuestPlacesItsBossWithAuraIconAndGuardsOutsideTheQuest) {
    const std::vector<QuestRow>& rows = QuestChainRows();
    for (std::size_t i = 19; i < rows.size(); ++i) {
        // The second argument is true for the last row alone, so the final quest is built as the
        // end of the chain.
        Entity& quest =
            scene.Instantiate(MakeQuestData(rows[i], i + 1 == rows.size()).questTemplate);
        const auto markers = quest.GetComponentsInChildren<EnemyBossActions>();
        ASSERT_EQ(markers.size(), 1u) << rows[i].title;
        EnemyBossActions& boss = *markers.front();
        const BossRecipe& recipe = *FindBoss(rows[i].goals[0].creature);
        EXPECT_EQ(boss.bossType, recipe.type);
        EXPECT_EQ(boss.isSuperBoss, recipe.isSuper);
        EXPECT_EQ(boss.message, recipe.message);
        ASSERT_NE(boss.GetComponent<MiniQuest>(), nullptr);
        // The boss alone completes its goal: a second completer would count the kill twice.
        EXPECT_EQ(boss.GetComponent<EnemyHuntQuest>(), nullptr);
        EXPECT_NE(boss.entity().FindChild("Aura")->GetComponent<ParticleSystem>(), nullptr);
        const auto* placer = boss.GetComponent<MiniMapItemPlacer>();
        ASSERT_NE(placer, nullptr);
        EXPECT_NE(placer->miniMapIcon.name.find("map_red"), std::string::npos);
        ASSERT_EQ(boss.guardingEnemies.size(), recipe.guards.size()) << rows[i].title;
        for (const Ref<EnemyController>& guard : boss.guardingEnemies) {
            ASSERT_TRUE(guard);
            EXPECT_TRUE(guard->isPlacedDirectly);
            // Guards must hang outside the quest's own tree, or they would be destroyed along with
            // it below.
            EXPECT_FALSE(guard->transform().IsChildOf(quest.transform()));
            EXPECT_LT((guard->transform().position() - boss.transform().position()).Magnitude(),
                      20);
        }
        // Copied because the boss that owns the list goes with the quest. A Ref tests false once
        // its target is gone, which is how the loop below tells survivors.
        std::vector<Ref<EnemyController>> guards = boss.guardingEnemies;
        scene.Destroy(quest);
        scene.Step(1);
        for (const Ref<EnemyController>& guard : guards) {
            EXPECT_TRUE(guard) << "the quest's end leaves its guards";
            // The survivors are removed by hand, so the next quest starts without the last one's
            // guards.
            if (guard) scene.Destroy(guard->entity());
        }
        scene.Step(1);
    }
}

}  // namespace
}  // namespace fp::content
