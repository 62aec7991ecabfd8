#include "game/creatures/HealthBarCanvas.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace fp {

HealthBarCanvas& HealthBarCanvas::CreateUnder(Entity& hud) {
    Entity& root = CreateUiEntity(hud.scene(), "CreatureHealthBars", &hud);
    root.SetLayer(hud.layer());
    // First among the HUD's children, so a hierarchy walk meets it before the HUD's widgets.
    root.transform().SetSiblingIndex(0);
    root.AddComponent<Canvas>().sortOrder = kSortOrder;
    return root.AddComponent<HealthBarCanvas>();
}

}  // namespace fp
