/*
 * Creates and retires the entity that stands for a map item: Instantiate wraps the given template
 * to fill in the icon's fields during the build, and Remove hides the entity before asking the
 * scene to destroy it.
 */
#include "engine/minimap/MinimapIcon.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"

namespace fp {

MinimapIcon& MinimapIcon::Instantiate(Scene& scene, const Template& recipe,
                                      const MinimapSprite& sprite, float size,
                                      std::string infoText, Transform* parent) {
    // Set by the lambda below, which has to run within scene.Instantiate for the final dereference
    // to hold.
    MinimapIcon* icon = nullptr;
    // Wrapped so the icon's fields are set inside the recipe, before the hooks are let go.
    Template wrapped{recipe.name, [&](Entity& root) {
                         if (recipe.build) recipe.build(root);
                         // Reuses the recipe's own MinimapIcon, so settings made there survive.
                         icon = root.GetComponent<MinimapIcon>();
                         if (!icon) icon = &root.AddComponent<MinimapIcon>();
                         icon->sprite = sprite;
                         icon->size = size;
                         // Moved out, so the wrapped template is good for one build.
                         icon->infoText = std::move(infoText);
                     }};
    Entity& root = scene.Instantiate(wrapped, parent);
    root.transform().SetLocalPosition({0, 0, 0});
    root.transform().SetLocalScale({1, 1, 1});
    return *icon;
}

void MinimapIcon::Remove() {
    // Makes a repeated call do nothing once destruction has been requested.
    if (IsDestroyRequested() || entity().IsDestroyRequested()) return;
    entity().SetActive(false);
    scene().Destroy(entity());
}

}  // namespace fp
