#include "engine/physics/TerrainCollider.h"

#include "engine/core/Transform.h"

namespace fp {

float TerrainCollider::SampleHeight(float worldX, float worldZ) const {
    // Height along the entity's up axis at that spot; rotation about y and scale are honoured.
    const Transform& t = transform();
    const Vector3 local = t.InverseTransformPoint({worldX, 0.0f, worldZ});
    const float height = grid_.SampleHeight(local.x, local.z);
    return t.TransformPoint({local.x, height, local.z}).y;
}

}  // namespace fp
