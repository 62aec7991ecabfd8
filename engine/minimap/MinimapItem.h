#pragma once
// Marks a world entity for the maps: while it is enabled every minimap shows an icon for it,
// built from its graphic template, and lists it among the scene's items. Disabling or
// destroying it takes its icons off at once (they are deactivated and destroyed in that frame).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/core/math/Vector3.h"
#include "engine/minimap/MinimapSprite.h"

namespace fp {

class MinimapItem : public Component {
public:
    // --- Settings; read by the maps every frame ------------------------------------------------
    MinimapSprite icon;
    float size = 10;  // icon size in map units while on the map
    std::string infoText;
    Vector3 offset{0, 0, 0};  // added to the target's world position
    // Beyond the map's edge: kept on the border (true) or hidden (false).
    bool showOffScreen = false;
    float offScreenBorder = 0.01f;  // inset of the border from the edge, a fraction of the map size
    float offScreenSize = 10;       // icon size while on the border
    bool interactable = false;      // the icon may be pressed
    MinimapIconEffect effect = MinimapIconEffect::kNone;

    // The icon's recipe: a template given here wins over one named in the resource store.
    void SetGraphicTemplate(Template recipe) { graphicTemplate_ = std::move(recipe); }
    void SetGraphicTemplateName(std::string name) { graphicTemplateName_ = std::move(name); }
    // Null when there is none; an item without one is listed but gets no icon entity.
    const Template* graphicTemplate() const;

    // The transform it marks; its own unless set. None (set to null, or destroyed) hides it.
    Transform* target() const;
    void SetTarget(Transform* target) {
        target_ = target;
        targetSet_ = true;
    }

    // Takes it off every map at once; enabling it again brings it back.
    void DestroyIcon();
    // On the maps now.
    bool shown() const { return shown_; }

    // The items on the maps, in the order they came.
    static std::vector<MinimapItem*> All(Scene& scene);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class MinimapRegistry;

    Template graphicTemplate_;
    std::string graphicTemplateName_;
    Ref<Transform> target_;
    bool targetSet_ = false;
    bool shown_ = false;
};

}  // namespace fp
