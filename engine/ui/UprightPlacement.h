#pragma once
// A widget's second place for a canvas taller than wide (a phone held upright), where the
// places made for a wide screen run into each other; turning the screen back restores the place
// the widget was built at. It follows rotations as they happen.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/math/Vector2.h"

namespace fp {

class RectTransform;

class UprightPlacement : public Component {
public:
    // As RectTransform::PlaceAt takes them.
    void Set(Vector2 anchor, Vector2 position, Vector2 size);

protected:
    void OnEnable() override { Follow(); }
    void OnFrame() override { Follow(); }

private:
    struct Place {
        Vector2 anchorMin, anchorMax, pivot, position, size;
    };
    void Follow();
    static void Apply(RectTransform& rect, const Place& place);

    std::optional<Place> upright_;  // none until Set
    std::optional<Place> wide_;     // as built, kept while upright
};

}  // namespace fp
