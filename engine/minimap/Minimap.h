#pragma once
// A map that follows a tracked target: it places every shown item around the target (turned
// with the target's heading when asked), keeps items beyond the edge on the border or hides
// them, and keeps one icon entity per item under its icon parent, moved every frame after the
// late ticks. Without a target nothing is placed and the icons are hidden.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Vector2.h"
#include "engine/minimap/MinimapProjection.h"
#include "engine/minimap/MinimapSprite.h"

namespace fp {

class Entity;
class MinimapIcon;
class MinimapItem;

class Minimap : public Component {
public:
    struct Placement {
        MinimapItem* item;
        Vector2 position;  // map units from the map's centre, +x right, +y up
        float size;
        MinimapSprite sprite;
        bool onScreen;  // false: beyond the edge, kept on the border
    };

    // --- Settings -----------------------------------------------------------------------------
    Vector2 size{200, 200};  // the map's size in map (UI) units
    float worldRadius = 100;  // world units from the centre to the nearest edge, at zoom 1
    float zoom = 1;           // 2 shows half as far
    bool rotateWithTarget = true;  // the target's heading points up; otherwise +Z does
    MinimapShape shape = MinimapShape::kRectangle;

    void SetTarget(Transform* target) { target_ = target; }
    Transform* target() const { return target_.Get(); }
    // Where icon entities go; this map's own transform unless set.
    void SetIconParent(Transform* parent);
    Transform* iconParent() const;

    // --- Queries ------------------------------------------------------------------------------
    // The visible items (on the map, or on its border when they ask to be), in item order.
    std::vector<Placement> Placements() const;
    // The map as it stands; only valid with a target.
    MinimapProjection Projection() const;
    MinimapIcon* IconOf(const MinimapItem& item) const;
    int iconCount() const;

    // Builds missing icons, drops those of items that left, and moves the rest. The scene does
    // this every frame; call it to see a change at once.
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class MinimapRegistry;

    struct Slot {
        Ref<MinimapItem> item;
        Ref<MinimapIcon> icon;
    };
    // Where one item goes; false when it is not drawn.
    bool Place(const MinimapProjection& projection, MinimapItem& item, Placement& out) const;
    // The item left the maps: its icon goes at once.
    void Drop(const MinimapItem& item);
    void DropAll();
    Slot* SlotOf(const MinimapItem& item);

    Ref<Transform> target_;
    Ref<Transform> iconParent_;
    bool iconParentSet_ = false;
    std::vector<Slot> slots_;
};

}  // namespace fp
