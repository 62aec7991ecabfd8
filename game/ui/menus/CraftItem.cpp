/*
 * Copies the item's found state from the store and whitens its images when found; nothing here
 * tints them back.
 */
#include "game/ui/menus/CraftItem.h"

#include "engine/core/Entity.h"
#include "engine/ui/Image.h"
#include "game/gameflow/MyDataController.h"

namespace fp {

void CraftItem::UpdateState() {
    isUnlocked_ = MyDataController::IsCraftItemUnlocked(itemType);
    if (!isUnlocked_) return;
    for (Image* image : entity().GetComponentsInChildren<Image>(true))
        image->SetTint(Color::White());
}

}  // namespace fp
