#pragma once
// The island's four bosses, each as a boss and as a super boss: giants of their kind in their
// own colours, wrapped in an aura, with the creatures that guard them. Quests call them up by
// name ("MammothBoss", "SuperDragonBoss", ...) and place their guards around them.
#include <string>
#include <vector>

#include "content/creatures/WildlifeSpecies.h"
#include "engine/core/Template.h"
#include "engine/core/math/Color.h"
#include "game/common/GameTypes.h"

namespace fp {
class Entity;
class ResourceStore;
}  // namespace fp

namespace fp::content {

struct BossRecipe {
    SpeciesRecipe body;  // body.name is the template's name
    BossType type;
    bool isSuper;
    std::string message;
    Color aura;
    std::vector<std::string> guards;  // species names of the placed wildlife templates
};

const std::vector<BossRecipe>& BossRecipes();
const BossRecipe* FindBoss(const std::string& name);
// The boss templates: the creature with its boss component, its aura and its map icon.
std::vector<Template> BuildBossTemplates();
void RegisterBossTemplates(ResourceStore& resources);
// The guards of the boss on `boss`, set around it on the ground and handed to its boss
// component. They stand outside the quest, so the quest's end does not take them.
void PlaceBossGuards(Entity& boss);

}  // namespace fp::content
