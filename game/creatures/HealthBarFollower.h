#pragma once
// Keeps a creature's health bar over its head: each late frame the bar (a widget of the bars'
// canvas under the HUD, so it always faces the camera) moves to where the head point shows on
// screen and shrinks with its distance from the camera. It is hidden while the creature is out
// of the world, off screen, behind the camera or too far to matter. It destroys its bar when the
// creature is gone.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector3.h"

namespace fp {

class Camera;
class HealthBar;
class RectTransform;

class HealthBarFollower : public Component {
public:
    Ref<Transform> head;
    Vector3 offset{0, 1, 0};  // world units above the head point

    // Full size up to this distance from the camera, then smaller in proportion.
    static constexpr float kFullSizeDistance = 8;
    // Beyond this the bar is hidden: at that size it would be a speck.
    static constexpr float kMaxDistance = 35;

    // A bar (image fill, HealthBar, follower) on the scene's HealthBarCanvas, found even while
    // the HUD it lives in is hidden (before a game starts), or on a bare UI entity when there
    // is none (headless runs), following `head`.
    static HealthBar& CreateFor(Transform& head, Vector3 offset);

    bool isShown() const { return isShown_; }

protected:
    void OnLateFrame() override;

private:
    // Looked up again only when it goes: a search of the scene per bar per frame grows with
    // the square of the population.
    const Camera* MainCamera();

    Ref<Camera> camera_;
    Ref<RectTransform> rect_;
    bool isShown_ = false;
};

}  // namespace fp
