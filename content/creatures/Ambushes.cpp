/*
 * Fills the ambush controller with a general list of attackers and with one list for each of
 * several circles on the island, finding each species by name and taking the template at the same
 * index.
 */
#include "content/creatures/Ambushes.h"

#include <initializer_list>
#include <string>

#include "content/world/IslandTerrain.h"
#include "content/world/IslandWorld.h"
#include "game/creatures/AmbushController.h"

namespace fp::content {

namespace {

// The result follows the order of `names`. A name that is unknown, or whose species cannot attack,
// is dropped without notice, so a misspelt one only shortens the list, which may even come back
// empty. Both vectors must be in the same order.
std::vector<Template> Pick(const std::vector<SpeciesRecipe>& species,
                           const std::vector<Template>& templates,
                           std::initializer_list<const char*> names) {
    std::vector<Template> picked;
    for (const char* name : names) {
        for (std::size_t i = 0; i < species.size() && i < templates.size(); ++i) {
            if (species[i].name == name && species[i].canAttack) picked.push_back(templates[i]);
        }
    }
    return picked;
}

}  // namespace

void AuthorAmbushes(AmbushController& ambushes, const std::vector<SpeciesRecipe>& species,
                    const std::vector<Template>& templates) {
    const IslandLayout& L = IslandWorld::Terrain().layout();
    ambushes.ambushTime = 3;
    ambushes.ambushEnemyTemplates = Pick(species, templates, {"GreyWolf", "Hyena", "Vulture"});
    ambushes.biomes = {
        {L.valleyCentre, L.valleyRadius, Pick(species, templates, {"Hyena", "Vulture"})},
        {{-250, -210}, 120, Pick(species, templates, {"GreyWolf", "BrownBear", "Boar"})},
        {L.highlandCentre, 170, Pick(species, templates, {"GreyWolf", "Vulture"})},
        {L.lavaCentre, 140, Pick(species, templates, {"Hyena", "Vulture"})},
        {L.lakeCentre, L.lakeRadius + 30, Pick(species, templates, {"BrownBear", "GreyWolf"})},
    };
}

}  // namespace fp::content
