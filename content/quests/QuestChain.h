#pragma once
// The authored quest chain of the island: 27 quests from the first hunt in the valley to the last
// super boss, each with its goals placed where they belong (the weapon in the forest, the ice
// items in the snow, the fire items by the lava), plus the pickups spread over the island that no
// quest asks for. The rows are data first, so tests can check the chain without a scene.
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/core/math/Vector2.h"
#include "game/common/GameTypes.h"
#include "game/quests/QuestData.h"

namespace fp {
class Scene;
class QuestController;
}  // namespace fp

namespace fp::content {

enum class GoalKind {
    kHunt,
    kHuntAndEat,
    kWeapon,
    kDrink,
    kMate,
    kLog,
    kFood,
    kMushroom,
    kTame,
    kRide,
    kMagicItem,
    kBoss
};

struct GoalSpot {
    GoalKind kind;
    Vector2 at;      // world x, z; the goal stands on the ground (drink goals: on the water)
    int number = 0;  // shelter of a log, tamed animal of a taming or riding goal
    CraftItemType item = CraftItemType::kFireBook;  // of a magic item
    std::string creature;  // template name of a hunted creature or boss, from the creature work
};

struct QuestRow {
    std::string title;
    bool completeOnAllMiniQuests = true;
    std::string messageToShow;  // flashed when the quest completes
    std::vector<GoalSpot> goals;
};

// Logs per shelter: each raises the shelter's next group of pieces.
inline constexpr int kLogsPerShelter = 5;

const std::vector<QuestRow>& QuestChainRows();
// A row made into the quest controller's data: the quest entity with its goals in the world.
QuestData MakeQuestData(const QuestRow& row, bool isLast);
Template GoalMarkerEffect();
// Fills the controller with the chain and its goal marker.
void AuthorQuestChain(QuestController& controller);
// Mushrooms, berries, logs and bonfires that lie about the island outside any quest.
void PlaceWorldPickups(Scene& scene);
// Where the goals of the chain and the pickups lie, so the trees can leave room for them.
std::vector<Vector2> QuestAndPickupSpots();

}  // namespace fp::content
