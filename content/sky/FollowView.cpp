/*
 * Each late frame picks the player or the camera as its base point, shifts it ahead and up, and
 * stays put when there is neither.
 */
#include "content/sky/FollowView.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace fp::content {

void FollowView::Follow() {
    const Camera* camera = Camera::Main(scene());
    // The animal appears when a game starts; looking for it is a walk over the scene.
    if (preferPlayer && !player_ && --framesToLook_ <= 0) {
        // The counter starts at 0, so the first call looks at once and later ones every 20th call.
        framesToLook_ = kFramesBetweenLooks;
        if (Entity* player = scene().FindWithTag("Player")) player_ = player->transform();
    }
    Vector3 at;
    if (preferPlayer && player_) {
        at = player_->position();
    } else if (camera != nullptr) {
        at = camera->transform().position();
    } else {
        return;
    }
    if (ahead != 0 && camera != nullptr) {
        Vector3 heading = camera->transform().forward();
        heading.y = 0;
        // Looking straight up or down leaves no level heading, so the shift is skipped.
        if (heading.SqrMagnitude() > 1e-6f) at = at + heading.Normalized() * ahead;
    }
    transform().SetPosition(at + Vector3{0, height, 0});
}

}  // namespace fp::content
