/*
 * Keeps a fixed pool of creatures and moves free ones to spots around the player on a repeating
 * timer. LocalInit must run first: it builds the pool, hooks each creature's OnRemove and starts
 * the timer. Each timer call compares the pool's capacity with the creatures now placed, then
 * PlaceEnemies and AddEnemy pick, position and initialise some. The set placed_ holds the ids of
 * creatures in play, and totalEnemies_ is recomputed from it after each change.
 */
#include "game/creatures/EnemyGenerator.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "game/creatures/EnemyActions.h"
#include "game/creatures/EnemyController.h"
#include "game/creatures/EnemyLocalController.h"

namespace fp {

void EnemyGenerator::LocalInit(Transform& player) {
    playerTransform_ = Ref<Transform>(player);
    Entity& pool = scene().CreateEntity(kPoolName);
    pool.transform().SetPosition(Vector3::Zero());
    enemyPool_ = Ref<Transform>(pool.transform());
    placed_.clear();
    totalEnemies_ = 0;
    CalculateMaxEnemies();

    // Built under an inactive pool so that no creature's hooks run before it is set up.
    pool.SetActive(false);
    for (const EnemyData& row : enemiesData) {
        if (!row.enemyTemplate) continue;
        for (int i = 0; i < row.maxCount; ++i) {
            Entity& creature = scene().Instantiate(row.enemyTemplate, &pool.transform());
            if (EnemyController* face = creature.GetComponent<EnemyController>()) {
                face->isPlacedDirectly = false;
            }
            // Switched off one by one, so activating the pool below does not wake them; AddEnemy
            // does that later.
            creature.SetActive(false);
            // The coordinator is what answers IsFree, so without it GetEnemyToAdd would never
            // choose this creature.
            creature.AddComponent<EnemyLocalController>().RegisterDelegateEvents();
            if (EnemyActions* actions = creature.GetComponent<EnemyActions>()) {
                actions->OnRemove.Add(this, &EnemyGenerator::OnRemoveEnemy);
            }
        }
    }
    pool.SetActive(true);

    const int interval = enemyPlacementInterval;
    // The halving is integer division: an interval of 5 gives a first call after 2, then one every
    // 5.
    InvokeRepeating(kPlaceCall, static_cast<float>(interval / 2), static_cast<float>(interval),
                    &EnemyGenerator::PlaceLocalEnemies);
}

void EnemyGenerator::CalculateMaxEnemies() {
    maxEnemies_ = 0;
    // A negative count adds nothing, matching the build loop, which makes no creatures for it.
    for (const EnemyData& row : enemiesData) maxEnemies_ += std::max(row.maxCount, 0);
}

void EnemyGenerator::PlaceLocalEnemies() {
    Transform* player = playerTransform_.Get();
    if (!player) return;
    const int free = maxEnemies_ - totalEnemies_;
    if (free > 0) PlaceEnemies(free, *player);
}

// Returns how much the placed count grew, so failed attempts are not included.
int EnemyGenerator::PlaceEnemies(int enemyPlacementDiff, Transform& pTransform) {
    playerTransform_ = Ref<Transform>(pTransform);
    // With fewer than 6 places free one creature is tried, otherwise 3 to 5. The batch must not
    // exceed the five entries of kSlots, which are used in order, so a single creature always goes
    // behind the player.
    const int batch = enemyPlacementDiff < 6 ? 1 : Random::Shared().Range(3, 6);
    struct Slot {
        Vector3 dir;
        bool offset;
        float side;  // sign of the extra x offset
    };
    static constexpr Slot kSlots[5] = {
        {Vector3::Back(), false, 0}, {Vector3::Left(), false, 0}, {Vector3::Right(), false, 0},
        {Vector3::Right(), true, 1}, {Vector3::Left(), true, -1},
    };
    const int before = totalEnemies_;
    for (int i = 0; i < batch; ++i) {
        const Slot& slot = kSlots[i];
        Vector2 add{0, 0};
        if (slot.offset) {
            const Vector2 ab = GetXAndZRandomAddValues();
            // Random values 40 and 50 with side -1 give (-40, -50), added along world x and z
            // after the player's rotation is applied.
            add = {slot.side * ab.x, -ab.y};
        }
        AddEnemy(slot.dir, add);
    }
    return totalEnemies_ - before;
}

bool EnemyGenerator::AddEnemy(Vector3 dir, Vector2 addVector) {
    EnemyController* enemy = GetEnemyToAdd();
    Transform* player = playerTransform_.Get();
    if (!enemy || !player) return false;
    // k is a whole number from 5 to 19, which varies the distance between creatures.
    const int k = Random::Shared().Range(5, 20);
    const float distance = (placementDiff + static_cast<float>(k)) * kDistanceFactor;
    const Vector3 p = player->TransformPoint(dir * distance);
    // The height comes from the player's position, not the transformed point, so a tilted player
    // does not raise or lower the spot.
    const Vector3 spot{p.x + addVector.x, player->position().y + kDropHeight, p.z + addVector.y};

    Entity& creature = enemy->entity();
    creature.transform().SetPosition(spot);
    if (Rigidbody* body = creature.GetComponent<Rigidbody>()) body->SetPosition(spot);
    // Counted before Init: a placement that fails removes it again through OnRemoveEnemy.
    placed_.insert(creature.InstanceId());
    totalEnemies_ = static_cast<int>(placed_.size());
    creature.SetActive(true);
    enemy->Init(true);
    // A missing id means OnRemoveEnemy ran during Init, so the placement failed and OnAddedEnemy
    // is not told.
    if (!placed_.count(creature.InstanceId())) return false;
    OnAddedEnemy(*enemy);
    return true;
}

// Tries random children a limited number of times, so it can return null while a free creature
// exists; a later timer call tries again.
EnemyController* EnemyGenerator::GetEnemyToAdd() {
    Transform* pool = enemyPool_.Get();
    if (!pool || pool->childCount() == 0) return nullptr;
    for (int attempt = 0; attempt < kPickAttempts; ++attempt) {
        const int index = Random::Shared().Range(0, pool->childCount());
        Transform* child = pool->GetChild(index);
        EnemyController* enemy = child ? child->GetComponent<EnemyController>() : nullptr;
        if (enemy && enemy->IsFree()) return enemy;
    }
    return nullptr;
}

void EnemyGenerator::OnRemoveEnemy(EnemyActions& enemy) {
    Entity& creature = enemy.entity();
    // Erasing an id that is absent changes nothing, so a repeated removal cannot push the count
    // off.
    placed_.erase(creature.InstanceId());
    totalEnemies_ = static_cast<int>(placed_.size());
    const EnemyController* face = creature.GetComponent<EnemyController>();
    if (face && face->isPlacedDirectly) {
        scene().Destroy(creature);
    } else {
        // A pooled creature is only switched off and stays under the pool for reuse.
        creature.SetActive(false);
    }
}

Vector2 EnemyGenerator::GetXAndZRandomAddValues() {
    // Each value is a whole number from 35 to 69.
    const float x = static_cast<float>(Random::Shared().Range(35, 70));
    const float z = static_cast<float>(Random::Shared().Range(35, 70));
    return {x, z};
}

void EnemyGenerator::OnDestroy() {
    // The pool is an entity of its own, so its creatures may still hold this generator's handler
    // when the generator goes.
    if (Transform* pool = enemyPool_.Get()) {
        for (int i = 0; i < pool->childCount(); ++i) {
            if (EnemyActions* actions = pool->GetChild(i)->GetComponent<EnemyActions>()) {
                actions->OnRemove.Remove(this, &EnemyGenerator::OnRemoveEnemy);
            }
        }
    }
    CancelInvoke(kPlaceCall);
}

}  // namespace fp
