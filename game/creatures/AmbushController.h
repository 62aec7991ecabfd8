#pragma once
// Drops a weakened creature close behind the player at a fixed period once the quest chain has
// woken the wild. The ambusher announces itself, fights for a while, then runs off and vanishes
// (AmbushEnemy). Nothing comes while the game is inactive (paused, map open, the animal dead).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector2.h"

namespace fp {

class AmbushController : public Component {
public:
    // A part of the island with the creatures that lie in wait there.
    struct Biome {
        Vector2 centre;  // world x, z
        float radius = 0;
        std::vector<Template> templates;
    };

    // --- Authored ---
    std::vector<Template> ambushEnemyTemplates;  // anywhere no biome claims
    std::vector<Biome> biomes;                   // the first one around the player wins
    float ambushTime = 3;                        // minutes between ambushes
    float runAwayDelayInSeconds = 15;
    float enemyAttributesMult = 0.3f;

    static constexpr const char* kCreateAmbushCall = "CreateAmbush";
    static constexpr const char* kAmbushMessage = "Ambush Attack";
    static constexpr const char* kFlyingAmbushMessage = "Flying Ambush Attack";
    static constexpr float kDropHeight = 20;  // above the player; the creature lands itself

    // Starts the timer the first time; later calls do nothing. A period of 0 or less starts none.
    void ScheduleAmbush(Transform& player);
    // One ambusher behind the player. Skipped without a player, without templates or while
    // the game is inactive.
    void CreateAmbush();

    bool isAmbushScheduled() const { return isAmbushScheduled_; }
    Transform* playerTransform() const { return playerTransform_.Get(); }
    // Where the templates come from for a player standing at `position`.
    const std::vector<Template>& TemplatesAt(Vector3 position) const;

private:
    Ref<Transform> playerTransform_;
    bool isAmbushScheduled_ = false;
};

}  // namespace fp
