/*
 * Tracks the loading panel through one static handle, which Show fills and Hide clears after
 * destroying the entity. Calls are not counted: Show does nothing while the handle is live, so a
 * single Hide ends any number of Shows.
 */
#include "game/gameflow/VellLoadingPanel.h"

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"

namespace fp {

Ref<VellLoadingPanel> VellLoadingPanel::panelInstance;

void VellLoadingPanel::Show(Scene& scene) {
    if (panelInstance) return;
    const Template* recipe = scene.resources().FindTemplate("VellLoadingPanel");
    if (!recipe) {
        Log::Error("no \"VellLoadingPanel\" template; the loading panel is not shown");
        return;
    }
    Canvas* canvas = FindFirstCanvas(scene);
    if (!canvas) {
        Log::Error("no canvas to show the loading panel on");
        return;
    }
    Entity& entity = scene.Instantiate(*recipe, &canvas->transform());
    // Tracked even when the template forgot its component, so Hide() can still remove it.
    VellLoadingPanel* panel = entity.GetComponent<VellLoadingPanel>();
    panelInstance = Ref<VellLoadingPanel>(panel ? panel : &entity.AddComponent<VellLoadingPanel>());
}

void VellLoadingPanel::Hide() {
    // The panel supplies its own scene. If it is already gone, Get gives null and only the handle
    // is reset.
    if (VellLoadingPanel* panel = panelInstance.Get()) panel->scene().Destroy(panel->entity());
    panelInstance.Reset();
}

}  // namespace fp
