#pragma once
// A scene's shown map items and live minimaps. Items and maps sign in and out from their enable
// and disable hooks; an item signing out loses its icons at once. After the late ticks (the GUI
// phase) every live map refreshes its icons.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneSystem.h"

namespace fp {

class Minimap;
class MinimapItem;
class Scene;

class MinimapRegistry final : public SceneSystem {
public:
    static MinimapRegistry& Of(Scene& scene);

    void Add(MinimapItem& item);
    void Remove(MinimapItem& item);
    void Add(Minimap& map);
    void Remove(Minimap& map);

    // In the order they came.
    std::vector<MinimapItem*> Items() const;
    std::vector<Minimap*> Maps() const;

    void Run(FramePhase phase, Scene& scene, float deltaTime) override;
    void OnSceneCleared(Scene& scene) override;

private:
    std::vector<Ref<MinimapItem>> items_;
    std::vector<Ref<Minimap>> maps_;
};

}  // namespace fp
