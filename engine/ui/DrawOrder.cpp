#include "engine/ui/DrawOrder.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace fp {
namespace {

bool OwnsCanvas(const Entity& entity) {
    const Canvas* canvas = entity.GetComponent<Canvas>();
    return canvas != nullptr && canvas->enabled();
}

// A nested canvas draws on its own turn, so the walk stops there.
void CollectBelow(const Entity& entity, std::vector<Graphic*>& out) {
    for (Graphic* graphic : entity.GetComponents<Graphic>()) {
        if (graphic->enabled()) out.push_back(graphic);
    }
    for (int i = 0; i < entity.childCount(); ++i) {
        const Entity& child = entity.GetChild(i);
        if (child.activeInHierarchy() && !OwnsCanvas(child)) CollectBelow(child, out);
    }
}

}  // namespace

std::vector<Graphic*> CollectGraphicsInDrawOrder(const Scene& scene) {
    std::vector<Canvas*> canvases = scene.FindObjectsOfType<Canvas>();
    canvases.erase(std::remove_if(canvases.begin(), canvases.end(),
                                  [](const Canvas* c) { return !c->enabled(); }),
                   canvases.end());
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    std::vector<Graphic*> order;
    for (const Canvas* canvas : canvases) CollectBelow(canvas->entity(), order);
    return order;
}

Graphic* FindTopmostRaycastTarget(const Scene& scene, Vector2 screenPoint) {
    const std::vector<Graphic*> order = CollectGraphicsInDrawOrder(scene);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if ((*it)->raycastTarget && (*it)->ScreenRect().Contains(screenPoint)) return *it;
    }
    return nullptr;
}

}  // namespace fp
