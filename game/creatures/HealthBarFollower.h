#pragma once
// Keeps a creature's health bar over its head: each late frame the bar (a widget of the bars'
// canvas under the HUD, so it always faces the camera) moves to where the head point shows on
// screen and shrinks with its distance from the camera. It is hidden while the creature is out
// of the world, off screen, behind the camera, too far to matter or behind the terrain (asked of
// HealthBarSight). It destroys its bar when the creature is gone.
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

    // A bar in view asks whether the terrain hides its head this often, in frames.
    static constexpr int kSightInterval = 5;

    bool isShown() const { return isShown_; }
    // HealthBarSight's answer, before the frame is drawn.
    void TakeSight(bool seen);

protected:
    void OnLateFrame() override;

private:
    // Looked up again only when it goes: a search of the scene per bar per frame grows with
    // the square of the population.
    const Camera* MainCamera();
    void Show();

    Ref<Camera> camera_;
    Ref<RectTransform> rect_;
    bool inView_ = false;      // on screen, in front and near enough
    bool sightKnown_ = false;  // asked since it came into view
    bool seen_ = true;         // the terrain's answer
    float scale_ = 1;
    bool isShown_ = false;
};

}  // namespace fp
