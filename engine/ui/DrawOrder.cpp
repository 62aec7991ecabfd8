/*
 * Builds the back-to-front list of UI graphics and answers pointer hits from that same list, so
 * what is seen on top is what gets hit. Live canvases are first sorted by sort order and hierarchy
 * position; then each one's subtree is walked depth first, appending to a shared list. The list is
 * rebuilt on every call, so it holds no state between frames.
 */
#include "engine/ui/DrawOrder.h"

#include <algorithm>

#include "engine/core/LiveComponents.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace fp {
namespace {

// A disabled canvas does not count: its graphics are then collected as part of the enabled canvas
// above it.
bool OwnsCanvas(const Entity& entity) {
    const Canvas* canvas = entity.GetComponent<Canvas>();
    return canvas != nullptr && canvas->enabled();
}

// A nested canvas draws on its own turn, so the walk stops there.
void CollectBelow(const Entity& entity, std::vector<Graphic*>& out) {
    // An entity's own graphics go in before its children's, which puts children in front of their
    // parent.
    for (Graphic* graphic : entity.GetComponents<Graphic>()) {
        if (graphic->enabled()) out.push_back(graphic);
    }
    for (int i = 0; i < entity.childCount(); ++i) {
        const Entity& child = entity.GetChild(i);
        if (child.activeInHierarchy() && !OwnsCanvas(child)) CollectBelow(child, out);
    }
}

// Sibling indices from the root down: compared in order, they sort entities depth first.
std::vector<int> HierarchyPosition(const Entity& entity) {
    std::vector<int> position;
    for (const Entity* e = &entity; e != nullptr; e = e->parent()) {
        position.push_back(e->transform().GetSiblingIndex());
    }
    // The climb collects indices from the entity up to the root, but comparing needs the root's
    // index first.
    std::reverse(position.begin(), position.end());
    return position;
}

}  // namespace

std::vector<Graphic*> CollectGraphicsInDrawOrder(const Scene& scene) {
    struct Placed {
        const Canvas* canvas;
        std::vector<int> position;
    };
    std::vector<Placed> canvases;
    if (const auto* live = LiveComponents<Canvas>::Find(scene)) {
        live->ForEach([&](const Canvas& canvas) {
            if (!Scene::IsBeingDestroyed(canvas))
                canvases.push_back({&canvas, HierarchyPosition(canvas.entity())});
        });
    }
    // By sort order; on a tie, the one first in the hierarchy is below.
    std::sort(canvases.begin(), canvases.end(), [](const Placed& a, const Placed& b) {
        if (a.canvas->sortOrder != b.canvas->sortOrder)
            return a.canvas->sortOrder < b.canvas->sortOrder;
        // Vectors compare element by element and a prefix sorts first: {0, 2} comes before {0, 2,
        // 1}, so at equal sort order a nested canvas is drawn over the one containing it.
        return a.position < b.position;
    });
    std::vector<Graphic*> order;
    for (const Placed& placed : canvases) CollectBelow(placed.canvas->entity(), order);
    return order;
}

Graphic* FindTopmostRaycastTarget(const Scene& scene, Vector2 screenPoint) {
    const std::vector<Graphic*> order = CollectGraphicsInDrawOrder(scene);
    // Walks from the back of the list, since the last graphic drawn is the front-most. Graphics
    // that are not raycast targets are passed over and let the point through to those behind.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if ((*it)->raycastTarget && (*it)->ScreenRect().Contains(screenPoint)) return *it;
    }
    return nullptr;
}

}  // namespace fp
