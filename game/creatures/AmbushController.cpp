#include "game/creatures/AmbushController.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/audio/SoundManager.h"
#include "game/creatures/AmbushEnemy.h"
#include "game/creatures/EnemyActions.h"
#include "game/creatures/EnemyController.h"
#include "game/creatures/EnemyLocalController.h"
#include "game/creatures/LocalEnemyGenerator.h"
#include "game/gameflow/GameController.h"
#include "game/player/PlayerLocalController.h"
#include "game/ui/hud/GameUI.h"

namespace fp {

namespace {

constexpr float kMessageDuration = 0.25f;
constexpr int kMessageLoops = 4;

// The factor applied to an authored value, whole units only.
int Weakened(float factor, int value) {
    return static_cast<int>(factor * static_cast<float>(value));
}

}  // namespace

void AmbushController::ScheduleAmbush(Transform& player) {
    if (isAmbushScheduled_) return;
    const float period = ambushTime * 60;
    // A period of 0 would be a creature every frame; NaN fails the test too.
    if (!(period > 0)) return;
    isAmbushScheduled_ = true;
    playerTransform_ = Ref<Transform>(player);
    InvokeRepeating(kCreateAmbushCall, period, period, &AmbushController::CreateAmbush);
}

const std::vector<Template>& AmbushController::TemplatesAt(Vector3 position) const {
    for (const Biome& biome : biomes) {
        const float dx = position.x - biome.centre.x, dz = position.z - biome.centre.y;
        if (!biome.templates.empty() && dx * dx + dz * dz <= biome.radius * biome.radius)
            return biome.templates;
    }
    return ambushEnemyTemplates;
}

void AmbushController::CreateAmbush() {
    Transform* player = playerTransform_.Get();
    if (!player) return;
    // Paused, on the map, or dead under the game-over popup: no warnings, no roars.
    GameController* game = GameController::SharedController();
    if (!game || !game->IsGameActive()) return;
    const std::vector<Template>& templates = TemplatesAt(player->position());
    if (templates.empty()) return;

    const int pick = Random::Shared().Range(0, static_cast<int>(templates.size()));
    Entity& e = scene().Instantiate(templates[static_cast<std::size_t>(pick)]);
    EnemyController* face = e.GetComponent<EnemyController>();
    EnemyActions* actions = e.GetComponent<EnemyActions>();
    if (!face || !actions) {
        scene().Destroy(e);
        return;
    }
    if (!e.GetComponent<EnemyLocalController>()) e.AddComponent<EnemyLocalController>();
    e.GetComponent<EnemyLocalController>()->RegisterDelegateEvents();
    face->isPlacedDirectly = false;

    // A creature left at 0 health would be born dead.
    actions->maxHealth = std::max(1, Weakened(enemyAttributesMult, actions->maxHealth));
    actions->damageValue = std::max(0, Weakened(enemyAttributesMult, actions->damageValue));

    if (GameUI* hud = game->gameUI.Get()) {
        hud->ShowFlashingMessage(actions->canFly ? kFlyingAmbushMessage : kAmbushMessage,
                                 kMessageDuration, kMessageLoops);
    }
    if (SoundManager* sound = game->soundManager.Get()) sound->PlayAmbushSound();

    const LocalEnemyGenerator* population = game->localEnemyGenerator.Get();
    const float d = population ? population->GetPlacementDiff() : 0.0f;
    const Vector3 behind = player->TransformPoint(Vector3{-0.5f, 0, -1} * d * 0.5f);
    e.transform().SetPosition({behind.x, player->position().y + kDropHeight, behind.z});

    // Before the creature's own set-up, which may remove it at once when it finds no ground:
    // the ambusher then takes the entity with it.
    e.AddComponent<AmbushEnemy>().Init(runAwayDelayInSeconds,
                                       player->entity().GetComponent<PlayerLocalController>());
    face->Init(true);
}

}  // namespace fp
