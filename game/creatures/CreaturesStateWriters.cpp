// What a state dump records of each creature: its species, state, health and target, and of the
// population: its size and how many are out in the world.
#include "engine/core/Entity.h"
#include "engine/inspect/StateWriters.h"
#include "game/creatures/EnemyActions.h"
#include "game/creatures/EnemyGenerator.h"
#include "game/player/PlayerController.h"

namespace fp {
namespace {

using nlohmann::json;

const StateWriter<EnemyActions> creature([](const EnemyActions& c, json& out) {
    out["species"] = c.entity().name();  // creatures are named after their template
    out["state"] = EnemyStateName(c.myState());
    out["health"] = c.CurrentHealth();
    out["maxHealth"] = c.maxHealth;
    const PlayerController* target = c.player();
    out["target"] = target ? json(target->entity().name()) : json(nullptr);
});

const StateWriter<EnemyGenerator> population([](const EnemyGenerator& g, json& out) {
    out["maxEnemies"] = g.maxEnemies();
    out["totalEnemies"] = g.totalEnemies();
});

}  // namespace
}  // namespace fp
