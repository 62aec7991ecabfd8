#pragma once
// Keeps the world around the player populated: builds a fixed pool of inactive creatures from the
// spawn table when switched on, then on a repeating timer drops free ones behind and beside the
// player. Removed creatures go back into the pool. The counter tracks creatures actually placed
// and still out of the pool, so failed or skipped placements never use up the population.
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "game/creatures/EnemyData.h"

namespace fp {

class EnemyActions;
class EnemyController;
class Transform;

class EnemyGenerator : public Component {
public:
    // --- Authored ---
    std::vector<EnemyData> enemiesData;
    float placementDiff = 0;  // base placement distance, world units (before the factor 2.5)
    int enemyPlacementInterval = 25;  // seconds

    // Raised after each creature placed.
    Event<void(EnemyController&)> OnAddedEnemy;

    // Builds the pool and starts the placement timer.
    void LocalInit(Transform& playerTransform);
    // One placement pass; the timer calls it.
    void PlaceLocalEnemies();
    // Places one batch for `enemyPlacementDiff` free places; answers how many creatures it put
    // into the world and are still there (skipped slots and failed placements count nothing).
    int PlaceEnemies(int enemyPlacementDiff, Transform& pTransform);
    // Places one free creature, if one is found; answers whether it was placed.
    bool AddEnemy(Vector3 dir, Vector2 addVector);
    EnemyController* GetEnemyToAdd();
    void OnRemoveEnemy(EnemyActions& enemy);
    // Two independent random integers from 35 to 69.
    static Vector2 GetXAndZRandomAddValues();
    void CalculateMaxEnemies();

    Transform* enemyPool() const { return enemyPool_.Get(); }
    Transform* playerTransform() const { return playerTransform_.Get(); }
    int maxEnemies() const { return maxEnemies_; }
    int totalEnemies() const { return totalEnemies_; }

    static constexpr const char* kPlaceCall = "PlaceLocalEnemies";
    static constexpr const char* kPoolName = "EnemyPool";
    static constexpr int kPickAttempts = 6;
    static constexpr float kDistanceFactor = 2.5f;
    static constexpr float kDropHeight =
        10;  // above the player, before the creature's own placement

protected:
    void OnDestroy() override;

private:
    Ref<Transform> enemyPool_;
    Ref<Transform> playerTransform_;
    int maxEnemies_ = 0;
    int totalEnemies_ = 0;
    // Instance ids of the pooled creatures out in the world; totalEnemies is its size.
    std::unordered_set<std::uint64_t> placed_;
};

}  // namespace fp
