#include "game/creatures/HealthBarFollower.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/creatures/HealthBarCanvas.h"
#include "game/creatures/HealthBarSight.h"
#include "game/ui/hud/HealthBar.h"

namespace fp {

namespace {

constexpr Vector2 kBarSize{56, 7};  // layout units
// How far past the screen's edges (in screen widths) a bar still shows, so it slides out.
constexpr float kEdgeMargin = 0.05f;

}  // namespace

// Builds the bar's widgets, then places, scales and hides them from frame to frame. OnLateFrame
// works out position and range and queues a terrain question; TakeSight brings the answer later in
// the same frame. Both end in Show, which combines the two results, so neither may set the
// visibility alone.
HealthBar& HealthBarFollower::CreateFor(Transform& head, Vector3 offset) {
    Scene& scene = head.scene();
    HealthBarCanvas* canvas = scene.FindObjectOfType<HealthBarCanvas>(true);
    Entity& root = CreateUiEntity(scene, "HealthBar", canvas ? &canvas->entity() : nullptr);
    auto* rect = root.GetComponent<RectTransform>();
    // Both anchors sit in the parent's lower left corner, so anchoredPosition counts from there,
    // as viewport coordinates do.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->sizeDelta = kBarSize;
    auto& backing = root.AddComponent<Image>();
    backing.color = Color{0.1f, 0.1f, 0.1f, 0.75f};
    backing.raycastTarget = false;  // touches go to the world and the HUD

    Entity& fill = CreateUiEntity(scene, "Fill", &root);
    fill.GetComponent<RectTransform>()->Stretch();
    auto& fillImage = fill.AddComponent<Image>();
    // A simple image ignores its fill amount and would stay full whatever the health.
    fillImage.type = Image::Type::kFilled;
    fillImage.fillMethod = Image::FillMethod::kHorizontal;
    fillImage.raycastTarget = false;

    auto& bar = root.AddComponent<HealthBar>();
    bar.progressImage = Ref<Image>(fillImage);
    auto& follower = root.AddComponent<HealthBarFollower>();
    follower.head = Ref<Transform>(head);
    follower.offset = offset;
    return bar;
}

void HealthBarFollower::OnLateFrame() {
    Transform* target = head.Get();
    if (!target) {
        // The bar is not a child of the creature and would outlive it. The return matters, since
        // the rest of the method needs the target.
        scene().Destroy(entity());
        return;
    }
    bool show = target->entity().activeInHierarchy();
    float scale = 1;
    Vector3 viewport;
    Vector3 point;
    const Camera* camera = MainCamera();
    if (show && camera) {
        point = target->position() + offset;
        viewport = camera->WorldToViewportPoint(point);
        const float distance = Vector3::Distance(point, camera->transform().position());
        // A point behind the camera can still project inside the screen, so depth is tested as
        // well as the edges.
        show = viewport.z > 0 && distance <= kMaxDistance && viewport.x >= -kEdgeMargin &&
               viewport.x <= 1 + kEdgeMargin && viewport.y >= -kEdgeMargin &&
               viewport.y <= 1 + kEdgeMargin;
        // At 16 units the scale is 8 / 16 = 0.5, and at 4 units the ratio 2 is capped to 1. The
        // small minimum avoids a division by zero when the camera is at the point.
        scale = std::min(1.0f, kFullSizeDistance / std::max(distance, 1e-3f));
    }
    if (show) {
        if (!rect_) rect_ = Ref<RectTransform>(GetComponent<RectTransform>());
        RectTransform* rect = rect_.Get();
        const Canvas* canvas = rect ? rect->canvas() : nullptr;
        if (rect && canvas) {
            const Vector2 size = canvas->size();
            // Viewport fractions become layout units: 0.5 across a canvas 1200 wide gives 600.
            rect->anchoredPosition = {viewport.x * size.x, viewport.y * size.y};
        }
    }
    inView_ = show;
    scale_ = scale;
    if (!show) {
        sightKnown_ = false;  // asked again, at once, when it comes back into view
    } else if (camera) {
        // Staggered by bar, so each frame's batch holds about a fifth of the bars in view.
        const auto turn = static_cast<std::int64_t>(InstanceId() % kSightInterval);
        // A bar whose id leaves remainder 2 is due on frames 3, 8, 13 and so on.
        const bool due = (scene().time().frameCount() + turn) % kSightInterval == 0;
        if (!sightKnown_ || due)
            HealthBarSight::Of(scene()).Ask(*this, camera->transform().position(), point);
    }
    // Until a new answer arrives this uses the previous one, and TakeSight corrects it before
    // drawing.
    Show();
}

void HealthBarFollower::TakeSight(bool seen) {
    sightKnown_ = true;
    seen_ = seen;
    Show();
}

void HealthBarFollower::Show() {
    const bool show = inView_ && seen_;
    isShown_ = show;
    // Hidden by zero scale rather than by deactivating the entity, so that late frames keep coming
    // and can bring the bar back.
    transform().SetLocalScale(show ? Vector3::One() * scale_ : Vector3::Zero());
}

const Camera* HealthBarFollower::MainCamera() {
    const Camera* cached = camera_.Get();
    // A disabled camera counts as lost too, so a switch of cameras is noticed on the next call.
    if (!cached || !cached->isActiveAndEnabled()) camera_ = Ref<Camera>(Camera::Main(scene()));
    return camera_.Get();
}

}  // namespace fp
