/*
 * Refresh keeps slots_, which pairs items with icons, in step with the scene's shown items: it
 * prunes dead slots, builds missing icons, then copies settings and placement onto them.
 * Projection captures the target's position, heading and zoom, and Place uses it to put an item on
 * the map, on the border or nowhere. Placements runs the same two steps without touching icons.
 * Building or removing an icon can run hooks that change slots_, so slots are looked up afresh
 * around such calls.
 */
#include "engine/minimap/Minimap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/minimap/MinimapIcon.h"
#include "engine/minimap/MinimapItem.h"
#include "engine/minimap/MinimapRegistry.h"

namespace fp {

namespace {

// The world yaw the target faces, from its forward on the ground. Looking straight down or up,
// the top of its view (its up, or down) gives the heading instead.
float Heading(const Transform& t) {
    Vector3 f = t.forward();
    // With almost no length on the ground, the forward's x and z would give a meaningless angle.
    if (f.x * f.x + f.z * f.z < 1e-8f) f = f.y < 0 ? t.up() : -t.up();
    // x comes first, so the angle runs from +Z towards +X: facing +Z gives 0, facing +X gives 90.
    return std::atan2(f.x, f.z) * math::kRad2Deg;
}

}  // namespace

void Minimap::SetIconParent(Transform* parent) {
    iconParent_ = parent;
    iconParentSet_ = true;
    DropAll();  // rebuilt under the new parent on the next refresh
}

Transform* Minimap::iconParent() const {
    // The flag tells a parent that was never set from one set to null or since gone. The latter
    // yields null, and Refresh then builds no icons instead of falling back to this transform.
    return iconParentSet_ ? iconParent_.Get() : &transform();
}

MinimapProjection Minimap::Projection() const {
    const Transform* t = target();
    const Vector3 centre = t ? t->position() : transform().position();
    const float heading = t && rotateWithTarget ? Heading(*t) : 0;
    // A radius of 100 at zoom 2 shows 50 units. A zoom of zero or less counts as no zoom.
    const float shown = zoom > 0 ? worldRadius / zoom : worldRadius;
    const float halfSide = std::min(std::fabs(size.x), std::fabs(size.y)) * 0.5f;
    // The scale is map units per world unit: a 200 by 200 map showing 50 units gives 100 / 50 = 2.
    // A radius of zero or less gives scale 0 instead of a division by zero.
    return MinimapProjection(centre, heading, size, shown > 0 ? halfSide / shown : 0, shape);
}

// Writes out only when it returns true, so callers must check the result before reading it.
bool Minimap::Place(const MinimapProjection& projection, MinimapItem& item,
                    Placement& out) const {
    const Transform* marked = item.target();
    if (!marked) return false;
    const Vector2 p = projection.ToMap(marked->position() + item.offset);
    if (projection.Contains(p)) {
        out = {&item, p, item.size, item.icon, true};
        return true;
    }
    if (!item.showOffScreen) return false;
    // The border is a share of the shorter side: 0.1 on a 200 by 100 map insets by 10.
    const float inset = item.offScreenBorder * std::min(std::fabs(size.x), std::fabs(size.y));
    out = {&item, projection.ClampToBorder(p, inset), item.offScreenSize,
           item.icon, false};
    return true;
}

std::vector<Minimap::Placement> Minimap::Placements() const {
    std::vector<Placement> placements;
    if (!target()) return placements;
    const MinimapProjection projection = Projection();
    for (MinimapItem* item : MinimapItem::All(scene())) {
        Placement placement;
        if (Place(projection, *item, placement)) placements.push_back(placement);
    }
    return placements;
}

// Null both for an item without a slot and for one whose icon has not been built.
MinimapIcon* Minimap::IconOf(const MinimapItem& item) const {
    for (const Slot& slot : slots_) {
        if (slot.item == &item) return slot.icon.Get();
    }
    return nullptr;
}

int Minimap::iconCount() const {
    return static_cast<int>(std::count_if(slots_.begin(), slots_.end(),
                                          [](const Slot& slot) { return slot.icon; }));
}

// The pointer goes into slots_ and must not be kept across anything that adds or erases slots.
Minimap::Slot* Minimap::SlotOf(const MinimapItem& item) {
    for (Slot& slot : slots_) {
        if (slot.item == &item) return &slot;
    }
    return nullptr;
}

void Minimap::Refresh() {
    Scene& s = scene();
    // Slots whose item slipped away unnoticed (destroyed without hooks) go now.
    std::erase_if(slots_, [](Slot& slot) {
        if (slot.item) return false;
        if (MinimapIcon* icon = slot.icon.Get()) icon->Remove();
        return true;
    });
    Transform* parent = iconParent();
    const bool canBuild = parent != nullptr;
    const bool tracking = target() != nullptr;
    const MinimapProjection projection = Projection();

    for (MinimapItem* item : MinimapItem::All(s)) {
        // Building the icon can run hooks that destroy the item, which a raw pointer would not
        // reveal.
        Ref<MinimapItem> itemRef(item);
        // The slot exists before the build, so a hook that drops the item erases it and the lookup
        // afterwards finds none.
        if (!SlotOf(*item)) slots_.push_back({itemRef, nullptr});
        if (!SlotOf(*item)->icon && canBuild) {
            // An item without a template keeps an empty slot and is tried again on the next
            // refresh.
            if (const Template* recipe = item->graphicTemplate()) {
                MinimapIcon& built =
                    MinimapIcon::Instantiate(s, *recipe, item->icon, item->size, item->infoText, parent);
                built.item_ = item;
                // The new icon's hooks may have changed the slots, or the item.
                if (!itemRef || !item->shown()) {
                    built.Remove();
                    continue;
                }
                if (Slot* slot = SlotOf(*item)) slot->icon = &built;
            }
        }
        Slot* slot = SlotOf(*item);
        MinimapIcon* icon = slot ? slot->icon.Get() : nullptr;
        if (!icon) continue;

        // Copied on each refresh, so later edits to the item reach an icon already built.
        icon->sprite = item->icon;
        icon->infoText = item->infoText;
        icon->effect = item->effect;
        icon->interactable = item->interactable;
        Placement placement;
        // Without a target the icon is hidden and keeps its last position.
        const bool visible = tracking && Place(projection, *item, placement);
        if (visible) {
            icon->position = placement.position;
            icon->size = placement.size;
            icon->onScreen = placement.onScreen;
            icon->transform().SetLocalPosition({placement.position.x, placement.position.y, 0});
        }
        if (icon->entity().activeSelf() != visible) icon->entity().SetActive(visible);
    }
}

void Minimap::Drop(const MinimapItem& item) {
    auto it = std::find_if(slots_.begin(), slots_.end(),
                           [&](const Slot& slot) { return slot.item == &item; });
    if (it == slots_.end()) return;
    // Copied and erased before Remove, which deactivates the icon: hooks run by that could change
    // slots_ and invalidate the iterator.
    Ref<MinimapIcon> icon = it->icon;
    slots_.erase(it);
    if (icon) icon->Remove();
}

void Minimap::DropAll() {
    std::vector<Slot> slots;
    // Emptying slots_ first means hooks run by Remove see no slots and cannot disturb the loop.
    slots.swap(slots_);
    for (Slot& slot : slots) {
        if (MinimapIcon* icon = slot.icon.Get()) icon->Remove();
    }
}

void Minimap::OnEnable() {
    MinimapRegistry::Of(scene()).Add(*this);
}

void Minimap::OnDisable() {
    MinimapRegistry::Of(scene()).Remove(*this);
    DropAll();
}

void Minimap::OnDestroy() {
    MinimapRegistry::Of(scene()).Remove(*this);
    // After a disable the list is already empty, and this does nothing.
    DropAll();
}

}  // namespace fp
