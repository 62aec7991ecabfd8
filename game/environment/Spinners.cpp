/*
 * Moves decorations a little each frame: the spins add an angle scaled by frame time, while the
 * texture scroll is computed from total game time.
 */
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/environment/Rotate.h"
#include "game/environment/Rotator.h"
#include "game/environment/ScrollUV.h"

namespace fp {

void Rotate::OnFrame() {
    transform().Rotate(Vector3::Up(), static_cast<float>(speed) * scene().time().deltaTime());
}

void Rotator::OnFrame() {
    const float dt = scene().time().deltaTime();
    transform().Rotate(Vector3::Right(), rightSpeed * dt);
    // Applied after the right-axis turn, so it uses the up axis as that turn left it.
    transform().Rotate(Vector3::Up(), upSpeed * dt);
}

void ScrollUV::OnFrame() {
    auto* renderer = GetComponent<Renderer>();
    if (!renderer) return;
    auto material = renderer->material();
    if (!material) return;
    const float t = static_cast<float>(scene().time().time());
    // Set rather than accumulated, so it does not depend on frame rate: at 10 seconds a speed of
    // 0.5 gives an offset of 5.
    material->mainTextureOffset = {t * scrollSpeed_X, t * scrollSpeed_Y};
}

}  // namespace fp
