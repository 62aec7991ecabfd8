/*
 * Drives pickups, magic items and a bonfire through a scene that is stepped by hand, and checks
 * that repeated triggers take effect once. Goal pairs each object with a MiniQuest whose
 * completion raises goalsMet. The pickup tests then trigger the object, let the scene run, and
 * compare that counter with the sound cues, the saved unlocks and whether the entity still exists.
 * Entities are watched through Ref handles, which test false once their object is gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/render/Camera.h"
#include "game/companions/Shelter.h"
#include "game/gameflow/MyDataController.h"
#include "game/quests/MiniQuest.h"
#include "game/ui/hud/GameUI.h"
#include "game/world/Bonfire.h"
#include "game/world/Collectable.h"
#include "game/world/CollectableMagicItem.h"
#include "game/world/EatingItem.h"
#include "game/world/Log.h"
#include "game/world/Weapon.h"
#include "tests/game/quests/QuestFixture.h"

namespace fp::test {
namespace {

class PickupsTest : public QuestFixture {
protected:
    // An object of kind T that is also a quest goal; counts how often its goal completes.
    template <typename T>
    T& Goal(const char* name) {
        Entity& e = scene.CreateEntity(name);
        // Subscribed before T is added, so a completion raised while T is being set up is counted
        // too. The counter is shared by every goal in a test and shows a total, not which object
        // finished.
        e.AddComponent<MiniQuest>().OnCompleteMiniQuest.Add([this](MiniQuest&) { ++goalsMet; });
        return e.AddComponent<T>();
    }
    int goalsMet = 0;
};

TEST_F(PickupsTest, OneShotPickupsTouchedTwiceInAFrameFireOnce) {
    auto& mushroom = Goal<Collectable>("Mushroom");
    auto& berries = Goal<EatingItem>("Berries");
    auto& weapon = Goal<Weapon>("Weapon");
    auto& log = Goal<world::Log>("Log");
    Shelter& shelter = *game().shelters[0];
    // A doubled raise can only show if there are more pieces than one group of maxObjectsInGroup.
    for (int i = 0; i < 8; ++i) {
        scene.CreateEntity("Piece", &shelter.transform()).SetActive(false);
    }
    // Taken before the pickups run, because the plain component references must not be used once
    // their entities are destroyed.
    const std::vector<Ref<Entity>> objects = {
        Ref<Entity>(mushroom.entity()), Ref<Entity>(berries.entity()), Ref<Entity>(weapon.entity()),
        Ref<Entity>(log.entity())};
    // Both rounds run before the scene steps, so the second hits objects whose first touch no
    // frame has followed yet.
    for (int twice = 0; twice < 2; ++twice) {
        mushroom.PickUp();
        berries.Eaten();
        weapon.PickUp();
        log.Touch();
    }
    scene.Step(1);
    EXPECT_EQ(goalsMet, 4);
    EXPECT_EQ(MyDataController::GetMushrooms(), 1);
    EXPECT_EQ(Cue("mushroomCollect"), 1);
    EXPECT_TRUE(MyDataController::IsWeaponUnlocked());
    EXPECT_EQ(Cue("woodBuild"), 2) << "the log's own sound and its shelter group's, once each";
    EXPECT_EQ(shelter.RaisedPieces(), shelter.maxObjectsInGroup) << "one group raised";
    for (const Ref<Entity>& object : objects) EXPECT_FALSE(object);
}

TEST_F(PickupsTest, MagicItemsPlayTheirKindsSoundAndUnlockTheirRecipe) {
    struct Case {
        CraftItemType type;
        std::vector<std::string> cues;
    };
    const Case cases[] = {
        {CraftItemType::kIceBook, {"bookFound"}},
        {CraftItemType::kFirePotion, {"potionFound", "nymphFound"}},
        {CraftItemType::kFireMushroom, {"magicItemFound"}},
        {CraftItemType::kElectricityStone, {"magicItemFound"}},
    };
    for (const Case& c : cases) {
        // The scene and fixture live on across the cases, so both counters restart here.
        sound().cueCounts.clear();
        goalsMet = 0;
        auto& item = Goal<CollectableMagicItem>("Item");
        item.itemType = c.type;
        scene.Step(1);
        const Ref<Entity> object(item.entity());
        item.Collect();
        item.Collect();
        scene.Step(1);
        // The sum catches cues missing from the list: a fire potion must total 2, one potionFound
        // and one nymphFound.
        int total = 0;
        for (const auto& [cue, count] : sound().cueCounts) total += count;
        EXPECT_EQ(total, static_cast<int>(c.cues.size())) << static_cast<int>(c.type);
        for (const std::string& cue : c.cues) EXPECT_EQ(Cue(cue), 1) << cue;
        EXPECT_TRUE(MyDataController::IsCraftItemUnlocked(c.type));
        EXPECT_EQ(goalsMet, 1);
        EXPECT_FALSE(object);
    }
}

TEST_F(PickupsTest, AMagicItemWaitsForTheCameraShotAndIsGoneInLaterGames) {
    Entity& cameraObj = scene.CreateEntity("CutScene");
    game().cutSceneCamera = Ref<Camera>(cameraObj.AddComponent<Camera>());
    cameraObj.SetActive(false);
    auto& item = Goal<CollectableMagicItem>("Potion");
    item.itemType = CraftItemType::kIcePotion;
    scene.Step(1);
    item.Collect();
    // At 1.0 the shot is still running and the unlock is pending; by 1.0 + 1.2 = 2.2 both must be
    // settled.
    scene.Advance(1.0f);
    EXPECT_TRUE(cameraObj.activeSelf());
    EXPECT_FALSE(MyDataController::IsCraftItemUnlocked(CraftItemType::kIcePotion));
    scene.Advance(1.2f);
    EXPECT_TRUE(MyDataController::IsCraftItemUnlocked(CraftItemType::kIcePotion));
    EXPECT_FALSE(cameraObj.activeSelf());
    EXPECT_EQ(goalsMet, 1);

    auto& again = Goal<CollectableMagicItem>("PotionAgain");
    // Must be set before the scene steps, as the item is removed for its type being unlocked
    // already. Nobody collects it, yet its goal still counts, taking goalsMet from 1 to 2.
    again.itemType = CraftItemType::kIcePotion;
    const Ref<Entity> second(again.entity());
    scene.Step(2);
    EXPECT_FALSE(second);
    EXPECT_EQ(goalsMet, 2);
}

TEST_F(PickupsTest, ABonfireLightsOnceForItsPoints) {
    Entity& fire = scene.CreateEntity("Bonfire");
    Entity& flames = scene.CreateEntity("Flames", &fire.transform());
    flames.SetActive(false);
    auto& bonfire = fire.AddComponent<Bonfire>();
    scene.Step(1);
    bonfire.LightUp();
    bonfire.LightUp();
    scene.Advance(2);
    // A second lighting that counted would give twice kPoints.
    EXPECT_EQ(game().gameUI->CurrentScore(), Bonfire::kPoints);
    EXPECT_TRUE(flames.activeSelf());
    EXPECT_EQ(Cue("bonfireStart"), 1);
    EXPECT_EQ(Cue("bonfireLoop"), 1);
}

}  // namespace
}  // namespace fp::test
