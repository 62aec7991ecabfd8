/*
 * Copies a minimap icon's look and place onto the image and rectangle of the same entity, skipping
 * whichever component is absent.
 */
#include "game/ui/hud/MapIconView.h"

#include "engine/core/Entity.h"
#include "engine/minimap/MinimapIcon.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace fp {

void MapIconView::Apply() {
    const MinimapIcon* icon = GetComponent<MinimapIcon>();
    if (!icon) return;
    if (Image* image = GetComponent<Image>()) {
        // Apply runs every late frame, so the sprite is replaced only when its name differs.
        if (image->sprite.name != icon->sprite.name) {
            image->sprite = {icon->sprite.name, icon->sprite.size};
        }
    }
    if (RectTransform* rect = GetComponent<RectTransform>()) {
        rect->anchoredPosition = icon->position;
        rect->sizeDelta = {icon->size, icon->size};
    }
}

}  // namespace fp
