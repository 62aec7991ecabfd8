#pragma once
// Who lies in wait where: ambush parties drawn from the attackers of each part of the island.
#include <vector>

#include "content/creatures/WildlifeSpecies.h"
#include "engine/core/Template.h"

namespace fp {
class AmbushController;
}

namespace fp::content {

// `templates` follow `species` (the population's templates, without coordinator).
void AuthorAmbushes(AmbushController& ambushes, const std::vector<SpeciesRecipe>& species,
                    const std::vector<Template>& templates);

}  // namespace fp::content
