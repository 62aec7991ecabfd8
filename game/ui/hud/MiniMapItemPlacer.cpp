/*
 * Adds one minimap item to the entity and removes it again, using the stored reference to tell
 * whether one exists.
 */
#include "game/ui/hud/MiniMapItemPlacer.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/minimap/MinimapItem.h"

namespace fp {

void MiniMapItemPlacer::CreateMiniMapItem() {
    if (!miniMapGraphicTemplate || !miniMapIcon) return;
    if (mapItem_) return;
    MinimapItem& item = entity().AddComponent<MinimapItem>();
    item.SetGraphicTemplate(miniMapGraphicTemplate);
    item.icon = miniMapIcon;
    item.size = mapItemSize;
    item.infoText.clear();
    item.showOffScreen = false;
    item.interactable = false;
    item.offScreenBorder = kOffScreenBorder;
    item.offScreenSize = kOffScreenSize;
    item.effect = MinimapIconEffect::kNone;
    mapItem_ = Ref<MinimapItem>(item);
}

void MiniMapItemPlacer::DestroyMiniMapItem() {
    MinimapItem* item = mapItem_.Get();
    // The reference is cleared even if the item has already gone, which lets CreateMiniMapItem add
    // a new one.
    mapItem_.Reset();
    if (!item) return;
    item->DestroyIcon();
    scene().Destroy(*item);
}

void MiniMapItemPlacer::OnDestroy() {
    // After an earlier explicit removal this finds no item and returns.
    DestroyMiniMapItem();
}

}  // namespace fp
