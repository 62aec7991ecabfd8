/*
 * Listens to the EnemyActions on the same entity and, at each initialisation, gives the renderer
 * passed with the event one randomly picked material.
 */
#include "game/creatures/EnemyExtraMats.h"

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "game/creatures/EnemyActions.h"

namespace fp {

void EnemyExtraMats::OnCreate() {
    enemyActions_ = Ref<EnemyActions>(GetComponent<EnemyActions>());
    if (EnemyActions* actions = enemyActions_.Get()) {
        actions->OnInitialized.Add(this, &EnemyExtraMats::OnInitialized);
    }
}

void EnemyExtraMats::OnDestroy() {
    if (EnemyActions* actions = enemyActions_.Get()) {
        actions->OnInitialized.Remove(this, &EnemyExtraMats::OnInitialized);
    }
}

void EnemyExtraMats::OnInitialized(Renderer& renderer) {
    // With no materials listed, the renderer keeps what it has.
    if (enemyExtraMats.empty()) return;
    const int pick = Random::Shared().Range(0, static_cast<int>(enemyExtraMats.size()));
    // The whole material list is replaced by this single entry.
    renderer.SetMaterials({enemyExtraMats[static_cast<std::size_t>(pick)]});
}

}  // namespace fp
