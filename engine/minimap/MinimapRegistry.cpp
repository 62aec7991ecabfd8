/*
 * Keeps the lists that tie map items to maps, held as references that may turn null and are then
 * skipped or swept out. Taking an item off also tells the maps to drop it, while Run lets the
 * active maps refresh themselves in the GUI phase.
 */
#include "engine/minimap/MinimapRegistry.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/minimap/Minimap.h"
#include "engine/minimap/MinimapItem.h"

namespace fp {

MinimapRegistry& MinimapRegistry::Of(Scene& scene) {
    return scene.EnsureSystem<MinimapRegistry>();
}

void MinimapRegistry::Add(MinimapItem& item) {
    // The flag stands in for a search of the list, so a second Add cannot list the item twice.
    if (item.shown_) return;
    item.shown_ = true;
    items_.emplace_back(&item);
}

void MinimapRegistry::Remove(MinimapItem& item) {
    if (!item.shown_) return;
    // Cleared before the maps drop the icon, so a nested Remove of the same item returns at once.
    item.shown_ = false;
    std::erase_if(items_, [&](const Ref<MinimapItem>& ref) { return !ref || ref.Get() == &item; });
    for (Minimap* map : Maps()) map->Drop(item);
}

void MinimapRegistry::Add(Minimap& map) {
    if (std::find(maps_.begin(), maps_.end(), &map) == maps_.end()) maps_.emplace_back(&map);
}

void MinimapRegistry::Remove(Minimap& map) {
    std::erase_if(maps_, [&](const Ref<Minimap>& ref) { return !ref || ref.Get() == &map; });
}

std::vector<MinimapItem*> MinimapRegistry::Items() const {
    std::vector<MinimapItem*> live;
    for (const auto& ref : items_) {
        if (MinimapItem* item = ref.Get()) live.push_back(item);
    }
    return live;
}

std::vector<Minimap*> MinimapRegistry::Maps() const {
    std::vector<Minimap*> live;
    for (const auto& ref : maps_) {
        if (Minimap* map = ref.Get()) live.push_back(map);
    }
    return live;
}

void MinimapRegistry::Run(FramePhase phase, Scene& /*scene*/, float /*deltaTime*/) {
    if (phase != FramePhase::kGui) return;
    // Building icons runs their hooks, which may add or remove maps: walk a copy, recheck each.
    std::vector<Ref<Minimap>> maps = maps_;
    for (const auto& ref : maps) {
        Minimap* map = ref.Get();
        if (map && map->isActiveAndEnabled() && !map->IsDestroyRequested()) map->Refresh();
    }
}

void MinimapRegistry::OnSceneCleared(Scene& /*scene*/) {
    items_.clear();
    maps_.clear();
}

}  // namespace fp
