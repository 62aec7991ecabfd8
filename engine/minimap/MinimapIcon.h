#pragma once
// The entity drawn for a map item: built from a graphic template, it carries what the drawing
// side needs (sprite, size, info text, placement), so any widget kit can show it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/core/math/Vector2.h"
#include "engine/minimap/MinimapSprite.h"

namespace fp {

class MinimapItem;

class MinimapIcon : public Component {
public:
    // An icon entity from `recipe` under `parent`. Its MinimapIcon (the recipe's own, or one
    // added) has the sprite, size and info text before any hook of the new entities runs.
    static MinimapIcon& Instantiate(Scene& scene, const Template& recipe, const MinimapSprite& sprite,
                                    float size, std::string infoText, Transform* parent);
    // Gone from view at once (deactivated), destroyed at the end of the frame.
    void Remove();

    MinimapSprite sprite;
    float size = 10;
    std::string infoText;
    MinimapIconEffect effect = MinimapIconEffect::kNone;
    bool interactable = false;

    // Set by the minimap that owns it.
    Vector2 position{0, 0};  // map units from the map's centre, +y up
    bool onScreen = true;    // false while kept on the border
    MinimapItem* item() const { return item_.Get(); }

private:
    friend class Minimap;
    Ref<MinimapItem> item_;
};

}  // namespace fp
