#pragma once
// The full-screen map the HUD opens over a paused game: a still picture of the island taken by
// a top-down camera into a texture when the map opens (the camera draws that one frame and is
// switched off again), with one icon per minimap item and the player's arrow placed once.
// Enabled without a running game it shows the bare picture.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/ui/Sprite.h"

namespace fp {

class Camera;
class MinimapIcon;
class RectTransform;

class FullScreenMap : public Component {
public:
    // --- Authored ---
    Ref<RectTransform> iconsParent;  // its size is the map's size in UI units
    Ref<Camera> fullScreenMapCamera;
    Ref<RectTransform> playerIconRect;
    Template buttonItemTemplate;
    // The arrow drawn at evenly spaced headings, the first pointing up; the widget kit draws
    // no turned images, so the heading picks one. Empty: the arrow keeps its own picture.
    std::vector<Sprite> playerArrowSprites;

    static constexpr const char* kMiniFullMapName = "MiniFullMap";
    static constexpr float kIconScale = 1.25f;
    // Icons whose sprite name holds one of these draw above the others.
    static const std::vector<std::string>& TopLayerWords();

    void Show(Transform& playerTransform, bool hasGameStarted);
    void RemovePlacedItems();
    void AddNewItems();

    bool hasGameStarted() const { return hasGameStarted_; }
    const std::vector<Ref<MinimapIcon>>& iconItems() const { return iconItems_; }
    // Where a world point lands on the icon layer (anchored position, from its middle).
    Vector2 MapPoint(Vector3 world) const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void TakePicture();
    void PlacePlayerArrow();
    Entity* MiniFullMap() const;

    std::vector<Ref<MinimapIcon>> iconItems_;
    bool hasGameStarted_ = false;
    Vector3 playerPos_;
    Vector3 playerEulerAngles_;
    float originalYPos_ = 0;
    int picturePending_ = -1;  // frame ticks seen since the camera went on; -1: off
};

}  // namespace fp
