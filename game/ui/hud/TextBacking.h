#pragma once
// A dark plate behind a message line, so the words stay readable over sky and grass: shown while
// the line is shown and has words, and fading with the line. Put it before the line in the
// hierarchy (drawn under it) on an entity with an image.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace fp {

class Text;

class TextBacking : public Component {
public:
    Ref<Text> line;
    float opacity = 0.55f;  // the plate's alpha while the line is fully opaque

protected:
    void OnLateFrame() override;
};

}  // namespace fp
