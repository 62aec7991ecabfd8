#pragma once
// Where a UI entity sits: a rectangle placed relative to the nearest rect above it (or the
// canvas) by anchors, pivot, position and size, in the canvas's layout units. The entity's
// Transform contributes its local scale (around the pivot, inherited by children); its position
// and rotation are not used. Rects are computed on demand, so they always follow the window.
//
// With anchors A (fractions of the parent rect), the anchor frame is the parent rect between
// A.min and A.max; the rect's size is the frame's size plus sizeDelta, and its pivot sits at
// the frame's point at `pivot` plus anchoredPosition.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"

namespace fp {

class Canvas;
class Entity;
class Scene;

class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};

    void SetAnchors(Vector2 min, Vector2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    // Fills the parent rect exactly.
    void Stretch();
    // Anchored at one point of the parent rect, centred `position` away from it, `size` big.
    void PlaceAt(Vector2 anchor, Vector2 position, Vector2 size);

    // In layout units, before scaling.
    Vector2 size() const;
    // In screen pixels, origin bottom-left (the input's coordinates).
    Rect ScreenRect() const;
    Vector2 ScreenPivot() const;
    bool ContainsScreenPoint(Vector2 point) const { return ScreenRect().Contains(point); }
    // The canvas this rect belongs to (the nearest above or on its entity), or null.
    Canvas* canvas() const;

private:
    // A rect in the coordinates of the space it defines for its children, and how that space
    // maps to screen pixels: screen = offset + scale * point.
    struct Placement {
        Rect rect;
        Vector2 offset;
        Vector2 scale;
    };
    Placement Resolve() const;
    static Placement ResolveParentOf(const Entity& entity);
    static Placement CanvasPlacement(const Canvas& canvas);
};

// An entity with a RectTransform, under `parent` when given.
Entity& CreateUiEntity(Scene& scene, std::string name, Entity* parent = nullptr);
// The same under `parent`, placed as PlaceAt says.
Entity& CreateUiEntity(Entity& parent, std::string name, Vector2 anchor, Vector2 position, Vector2 size);

}  // namespace fp
