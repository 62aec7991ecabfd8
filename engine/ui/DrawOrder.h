#pragma once
// The order a renderer draws the UI in, back to front: canvases by sort order (ties in
// hierarchy order), and inside a canvas its graphics in hierarchy order, parents before
// children and earlier siblings before later ones. Only enabled graphics on active entities
// under an enabled canvas take part. Pointer hits use the same order, front first.
#include <vector>

#include "engine/core/math/Vector2.h"

namespace fp {

class Graphic;
class Scene;

std::vector<Graphic*> CollectGraphicsInDrawOrder(const Scene& scene);

// The front-most raycast-target graphic containing the screen point, or null.
Graphic* FindTopmostRaycastTarget(const Scene& scene, Vector2 screenPoint);

}  // namespace fp
