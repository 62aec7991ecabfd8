#pragma once
// The island's wildlife as the world uses it: a creature template per species, the population's
// spawn table, and the creatures placed by hand in each habitat so that a walk through the
// valley, the forest and the lake meets some of each.
#include <string>
#include <vector>

#include "content/creatures/WildlifeSpecies.h"
#include "engine/core/Template.h"
#include "game/creatures/EnemyData.h"

namespace fp {
class Scene;
}

namespace fp::content {

class IslandTerrain;

Rig SpeciesRig(const SpeciesRecipe& species);
// The species' clips, one per creature animator state, named "<prefix>/<state>".
CreatureClipSet SpeciesClips(const SpeciesRecipe& species, const std::string& prefix);

// Each root carries the behaviour, its public face, the sound player, a body collider and a
// rigid body, the flinch, and its health bar; its "Model" child the animator, the animator
// events and the parts. The population adds the coordinator to its pooled creatures itself,
// so only the placed templates carry one (and initialise themselves on start). Both lists
// follow the species' order and share each species' clips and cries.
struct WildlifeTemplates {
    std::vector<Template> pooled;
    std::vector<Template> placed;
};
WildlifeTemplates BuildWildlifeTemplates(const std::vector<SpeciesRecipe>& species);

// One row per species the population keeps, from the templates without coordinator.
std::vector<EnemyData> WildlifeSpawnTable(const std::vector<SpeciesRecipe>& species,
                                          const std::vector<Template>& spawnTemplates);

// Where one hand-placed creature stands, on the ground or on the water.
struct Placement {
    int species;  // index into the species list
    Vector3 position;
    float heading;  // degrees about world up
};

// Groups of creatures by habitat around the island's landmarks, from a fixed seed.
std::vector<Placement> WildlifePlacements(const std::vector<SpeciesRecipe>& species,
                                          const IslandTerrain& terrain);
// Builds the placed creatures under one "Wildlife" entity.
void PlaceWildlife(Scene& scene, const IslandTerrain& terrain,
                   const std::vector<SpeciesRecipe>& species,
                   const std::vector<Template>& placedTemplates);

}  // namespace fp::content
