/*
 * Projects the scene's minimap items and the player through the map camera onto a UI layer, once
 * per opening. Show stores the player's pose and the started flag, then activates the entity, and
 * OnEnable builds the map from them. OnDisable removes the icons and clears the flag, so an
 * enabling that bypasses Show gives the bare picture. Frame ticks serve only to switch the camera
 * off again.
 */
#include "game/ui/hud/FullScreenMap.h"

#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/minimap/MinimapIcon.h"
#include "engine/minimap/MinimapItem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace fp {

const std::vector<std::string>& FullScreenMap::TopLayerWords() {
    static const std::vector<std::string> words = {
        "map_green", "book",    "nymph",   "map_orange", "map_black", "map_blue",
        "map_queen", "map_red", "map_ant", "map_wizard", "map_yellow"};
    return words;
}

void FullScreenMap::OnCreate() {
    // Kept because OnEnable moves the layer to 0 when no game has started and needs the authored
    // height back for the next real opening.
    if (RectTransform* layer = iconsParent.Get()) originalYPos_ = layer->anchoredPosition.y;
    // The picture is taken when the map opens, not every frame.
    if (Camera* camera = fullScreenMapCamera.Get()) camera->SetEnabled(false);
}

void FullScreenMap::Show(Transform& playerTransform, bool hasGameStarted) {
    // These three must be set before SetActive, since OnEnable reads them while the entity is
    // being activated.
    hasGameStarted_ = hasGameStarted;
    playerPos_ = playerTransform.position();
    playerEulerAngles_ = playerTransform.eulerAngles();
    entity().SetActive(true);
    if (Entity* mini = MiniFullMap()) mini->SetActive(true);
}

void FullScreenMap::OnEnable() {
    TakePicture();
    RectTransform* layer = iconsParent.Get();
    RectTransform* arrow = playerIconRect.Get();
    if (!hasGameStarted_) {
        if (arrow) arrow->entity().SetActive(false);
        if (layer) layer->anchoredPosition = {0, 0};
        return;
    }
    if (layer) layer->anchoredPosition = {0, originalYPos_};
    if (arrow) arrow->entity().SetActive(true);
    RemovePlacedItems();
    AddNewItems();
}

void FullScreenMap::OnDisable() {
    hasGameStarted_ = false;
    RemovePlacedItems();
    if (Entity* mini = MiniFullMap()) mini->SetActive(false);
    // Covers a map closed before its second tick, when OnFrame has not yet switched the camera
    // off.
    if (Camera* camera = fullScreenMapCamera.Get()) camera->SetEnabled(false);
    picturePending_ = -1;
}

void FullScreenMap::OnFrame() {
    // Frame ticks run while time is stopped. The first tick after the opening comes before a
    // drawing, wherever the opening happened; by the second the picture has been taken.
    if (picturePending_ < 0) return;
    // The count goes from 0 to 1 on the first tick, which leaves the camera on, and to 2 on the
    // next, which falls through and switches it off.
    if (++picturePending_ < 2) return;
    if (Camera* camera = fullScreenMapCamera.Get()) camera->SetEnabled(false);
    picturePending_ = -1;
}

void FullScreenMap::TakePicture() {
    Camera* camera = fullScreenMapCamera.Get();
    if (!camera) return;
    camera->SetEnabled(true);
    picturePending_ = 0;
}

void FullScreenMap::RemovePlacedItems() {
    for (auto it = iconItems_.rbegin(); it != iconItems_.rend(); ++it) {
        if (MinimapIcon* icon = it->Get()) icon->Remove();
    }
    iconItems_.clear();
}

// Scales the 0-1 viewport point to the layer's size, then shifts the origin from corner to middle.
// On an 800 x 600 layer, viewport (0.75, 0.5) gives (600 - 400, 300 - 300) = (200, 0). Without a
// layer or camera the answer is the middle, (0, 0).
Vector2 FullScreenMap::MapPoint(Vector3 world) const {
    const RectTransform* layer = iconsParent.Get();
    const Camera* camera = fullScreenMapCamera.Get();
    if (!layer || !camera) return {0, 0};
    const Vector2 size = layer->size();
    const Vector3 v = camera->WorldToViewportPoint(world);
    return {v.x * size.x - size.x * 0.5f, v.y * size.y - size.y * 0.5f};
}

void FullScreenMap::AddNewItems() {
    // Only forgets the references; icons still on the layer stay there, so RemovePlacedItems has
    // to run first, as OnEnable does.
    iconItems_.clear();
    RectTransform* layer = iconsParent.Get();
    if (!layer || !fullScreenMapCamera) return;
    for (MinimapItem* item : MinimapItem::All(scene())) {
        const Transform* target = item->target();
        if (!target) continue;
        const float side = item->size * kIconScale;
        MinimapIcon& icon = MinimapIcon::Instantiate(scene(), buttonItemTemplate, item->icon, side,
                                                     "", &layer->transform());
        if (Image* image = icon.GetComponent<Image>())
            image->sprite = {item->icon.name, item->icon.size};
        const Vector3 at = target->position();
        // The offset is a world displacement: added before projecting, not to the 0-1 point.
        const Vector2 p = MapPoint(Vector3{at.x, 0, at.z} + item->offset);
        if (RectTransform* rect = icon.GetComponent<RectTransform>()) {
            rect->sizeDelta = Vector2{1, 1} * side;
            rect->anchoredPosition = p;
        }
        icon.position = p;
        iconItems_.emplace_back(icon);

        bool onTop = false;
        // A word matches anywhere in the sprite name, case included, and one match is enough.
        for (const std::string& word : TopLayerWords()) {
            if (item->icon.name.find(word) != std::string::npos) onTop = true;
        }
        if (onTop) {
            icon.transform().SetAsLastSibling();
        } else {
            // Index 2 keeps the layer's first two children beneath the icons. Each ordinary icon
            // goes in below the ones placed before it, and below the top-layer icons at the end.
            icon.transform().SetSiblingIndex(2);
        }
    }
    PlacePlayerArrow();
}

void FullScreenMap::PlacePlayerArrow() {
    RectTransform* arrow = playerIconRect.Get();
    if (!arrow) return;
    arrow->anchoredPosition = MapPoint({playerPos_.x, 0, playerPos_.z});
    const float yaw = playerEulerAngles_.y;
    arrow->transform().SetLocalRotation(Quaternion::Euler({0, 0, -yaw}));
    // Comes after the icon loop, so no icon placed later can take the last place among the
    // siblings.
    arrow->transform().SetAsLastSibling();
    if (playerArrowSprites.empty()) return;
    if (Image* image = arrow->GetComponent<Image>()) {
        const auto n = static_cast<float>(playerArrowSprites.size());
        // The double fmod brings a negative yaw into 0-360: -90 becomes 270, or 0.75 turns, and
        // with 8 sprites picks index 6. Rounding can reach the count itself, as 350 degrees gives
        // 7.8 and so 8; the modulo wraps that to sprite 0.
        const float turns = std::fmod(std::fmod(yaw, 360.0f) + 360.0f, 360.0f) / 360.0f;
        const auto index =
            static_cast<std::size_t>(std::lround(turns * n)) % playerArrowSprites.size();
        image->sprite = playerArrowSprites[index];
    }
}

Entity* FullScreenMap::MiniFullMap() const {
    return entity().FindChild(kMiniFullMapName);
}

}  // namespace fp
