/*
 * Overwrites the colour of every graphic at or below an entity, leaving each graphic's tint alone.
 */
#include "engine/ui/ColorBelow.h"

#include "engine/core/Entity.h"
#include "engine/ui/Graphic.h"

namespace fp {

void SetColorBelow(Entity& entity, Color color, AlphaHandling alpha) {
    for (Graphic* graphic : entity.GetComponentsInChildren<Graphic>(true)) {
        // Read before the assignment, which replaces all four channels.
        const float keptAlpha = graphic->color.a;
        graphic->color = color;
        if (alpha == AlphaHandling::kKeep) graphic->color.a = keptAlpha;
    }
}

}  // namespace fp
