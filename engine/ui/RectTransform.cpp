/*
 * Works out where a UI rect lies by recursing up the parents to the nearest canvas, or to the
 * screen when there is none, then applying anchors, size and local scale on the way back down.
 * Resolve does this afresh on each call and caches nothing, so size, ScreenRect and ScreenPivot
 * reflect the fields as they stand, at the cost of a walk up the hierarchy. The result keeps the
 * rect in layout units beside the offset and scale that turn them into pixels.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/platform/Screen.h"

namespace fp {

void RectTransform::Stretch() {
    anchorMin = Vector2::Zero();
    anchorMax = Vector2::One();
    anchoredPosition = Vector2::Zero();
    sizeDelta = Vector2::Zero();
}

void RectTransform::PlaceAt(Vector2 anchor, Vector2 position, Vector2 size) {
    // With both anchors equal the frame has no size, so sizeDelta alone gives the width and
    // height.
    anchorMin = anchorMax = anchor;
    pivot = {0.5f, 0.5f};
    anchoredPosition = position;
    sizeDelta = size;
}

Vector2 RectTransform::size() const { return Resolve().rect.Size(); }

Rect RectTransform::ScreenRect() const {
    const Placement placement = Resolve();
    const Rect& r = placement.rect;
    const Vector2 a = placement.offset + Vector2::Scale(placement.scale, r.Position());
    const Vector2 b =
        placement.offset + Vector2::Scale(placement.scale, Vector2(r.xMax(), r.yMax()));
    // A negative scale mirrors the rect; keep it well formed.
    const Vector2 lo = Vector2::Min(a, b);
    const Vector2 hi = Vector2::Max(a, b);
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

Vector2 RectTransform::ScreenPivot() const {
    const Placement placement = Resolve();
    const Vector2 local = placement.rect.Position() + Vector2::Scale(pivot, placement.rect.Size());
    return placement.offset + Vector2::Scale(placement.scale, local);
}

Canvas* RectTransform::canvas() const { return GetComponentInParent<Canvas>(); }

RectTransform::Placement RectTransform::CanvasPlacement(const Canvas& canvas) {
    // One layout unit covers scaleFactor pixels on both axes.
    const float scale = canvas.scaleFactor();
    return {Rect(Vector2::Zero(), canvas.size()), Vector2::Zero(), Vector2(scale, scale)};
}

RectTransform::Placement RectTransform::ResolveParentOf(const Entity& entity) {
    // Entities without a rect in between are transparent to layout.
    for (const Entity* up = entity.parent(); up != nullptr; up = up->parent()) {
        if (const Canvas* canvas = up->GetComponent<Canvas>()) return CanvasPlacement(*canvas);
        if (const RectTransform* rect = up->GetComponent<RectTransform>()) return rect->Resolve();
    }
    // Outside any canvas: lay out against the screen in pixels.
    const Vector2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    return {Rect(Vector2::Zero(), screen), Vector2::Zero(), Vector2::One()};
}

RectTransform::Placement RectTransform::Resolve() const {
    // An entity with its own canvas ignores its anchors and takes the canvas's size.
    if (const Canvas* own = GetComponent<Canvas>()) return CanvasPlacement(*own);
    const Placement parent = ResolveParentOf(entity());
    const Rect& p = parent.rect;

    const Vector2 frameMin = p.Position() + Vector2::Scale(anchorMin, p.Size());
    const Vector2 frameMax = p.Position() + Vector2::Scale(anchorMax, p.Size());
    const Vector2 rectSize = frameMax - frameMin + sizeDelta;
    const Vector2 pivotPoint =
        frameMin + Vector2::Scale(frameMax - frameMin, pivot) + anchoredPosition;
    // In an 800x600 parent at the origin, centred anchors and pivot with a 100x100 sizeDelta put
    // the pivot at (400, 300) and the corner at (350, 250).
    const Rect rect(pivotPoint - Vector2::Scale(pivot, rectSize), rectSize);

    // Local scale acts around the pivot and carries over to everything below.
    const Vector3 local = transform().localScale();
    const Vector2 scale{local.x, local.y};
    // Keeps the pivot where it was: with pivot x 400 and scale 2 under a parent of offset 0 and
    // scale 1, the offset is -400, so the edges 350 and 450 map to 300 and 500.
    const Vector2 offset =
        parent.offset + Vector2::Scale(parent.scale, pivotPoint - Vector2::Scale(scale, pivotPoint));
    return {rect, offset, Vector2::Scale(parent.scale, scale)};
}

Entity& CreateUiEntity(Scene& scene, std::string name, Entity* parent) {
    Entity& entity = scene.CreateEntity(std::move(name), parent ? &parent->transform() : nullptr);
    entity.AddComponent<RectTransform>();
    return entity;
}

Entity& CreateUiEntity(Entity& parent, std::string name, Vector2 anchor, Vector2 position, Vector2 size) {
    Entity& entity = CreateUiEntity(parent.scene(), std::move(name), &parent);
    entity.GetComponent<RectTransform>()->PlaceAt(anchor, position, size);
    return entity;
}

}  // namespace fp
