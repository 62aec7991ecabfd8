#pragma once
// Builds the island's entities: the ground, the sea, the lake and the river ("Water"), the lava
// field ("Lava"), trees and rocks, and the spawn and port points. The layout comes from a fixed
// world seed, so every run walks the same island whatever the game's own seed.
#include <memory>
#include <vector>

#include "content/world/IslandTerrain.h"
#include "engine/core/Transform.h"

namespace fp {
class Scene;
class Material;
}

namespace fp::content {

struct IslandPoints {
    std::vector<Ref<Transform>> spawnPoints;  // three, in the valley
    std::vector<Ref<Transform>> portPoints;   // four, one per biome, in a cycle
};

class IslandWorld {
public:
    static constexpr std::uint64_t kWorldSeed = 0x46524F5354ULL;
    static constexpr int kRockCount = 60;

    // The terrain is generated once per process and shared by every load of the scene.
    static const IslandTerrain& Terrain();

    static IslandPoints Build(Scene& scene);
};

}  // namespace fp::content
