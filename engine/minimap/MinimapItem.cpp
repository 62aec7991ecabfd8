/*
 * Joins the scene's MinimapRegistry when enabled and leaves it through DestroyIcon when disabled
 * or destroyed, while its graphic and target are resolved afresh on each call.
 */
#include "engine/minimap/MinimapItem.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/minimap/MinimapRegistry.h"

namespace fp {

const Template* MinimapItem::graphicTemplate() const {
    // A template set directly wins over one looked up by name.
    if (graphicTemplate_) return &graphicTemplate_;
    if (graphicTemplateName_.empty()) return nullptr;
    return scene().resources().FindTemplate(graphicTemplateName_);
}

Transform* MinimapItem::target() const {
    // A target that was set but is null does not fall back to this transform, so the maps leave
    // the item out.
    return targetSet_ ? target_.Get() : &transform();
}

void MinimapItem::DestroyIcon() {
    // Reached from both OnDisable and OnDestroy; the check skips an item that is not shown.
    if (shown_) MinimapRegistry::Of(scene()).Remove(*this);
}

std::vector<MinimapItem*> MinimapItem::All(Scene& scene) {
    MinimapRegistry* registry = scene.GetSystem<MinimapRegistry>();
    // A scene without a registry simply has no items.
    return registry ? registry->Items() : std::vector<MinimapItem*>{};
}

void MinimapItem::OnEnable() {
    MinimapRegistry::Of(scene()).Add(*this);
}

void MinimapItem::OnDisable() {
    DestroyIcon();
}

void MinimapItem::OnDestroy() {
    DestroyIcon();
}

}  // namespace fp
