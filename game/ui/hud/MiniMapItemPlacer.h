#pragma once
// Puts its entity on the maps: adds a minimap item with the authored icon and takes it off
// again. Creatures, tamed animals, the mate's marker, pickups, logs and the other world objects
// call it when they come into play and when they leave it. Without a graphic template or an
// icon the entity shows on no map.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/minimap/MinimapSprite.h"
#include "game/creatures/CreatureMapMarker.h"

namespace fp {

class MinimapItem;

class MiniMapItemPlacer : public Component, public CreatureMapMarker {
public:
    // --- Authored ---
    Template miniMapGraphicTemplate;
    MinimapSprite miniMapIcon;
    float mapItemSize = 10;

    static constexpr float kOffScreenBorder = 0.01f;
    static constexpr float kOffScreenSize = 10;

    // A second call while the item lives adds no other.
    void CreateMiniMapItem() override;
    // The icon goes at once and the item is removed; the reference is cleared, so a second
    // call does nothing.
    void DestroyMiniMapItem() override;

    MinimapItem* mapItem() const { return mapItem_.Get(); }

protected:
    void OnDestroy() override;

private:
    Ref<MinimapItem> mapItem_;
};

}  // namespace fp
