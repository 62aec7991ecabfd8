#include "game/creatures/HealthBarFollower.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/hud/HealthBar.h"

namespace fp {

namespace {

constexpr Vector2 kBarSize{56, 7};  // layout units

}  // namespace

HealthBar& HealthBarFollower::CreateFor(Transform& head, Vector3 offset) {
    Scene& scene = head.scene();
    Canvas* canvas = FindFirstCanvas(scene);
    Entity& root = CreateUiEntity(scene, "HealthBar", canvas ? &canvas->entity() : nullptr);
    // Drawn first: it marks a creature in the world, under the HUD, the menu pages and popups.
    root.transform().SetAsFirstSibling();
    auto* rect = root.GetComponent<RectTransform>();
    rect->SetAnchors({0, 0}, {0, 0});
    rect->sizeDelta = kBarSize;
    auto& backing = root.AddComponent<Image>();
    backing.color = Color{0.1f, 0.1f, 0.1f, 0.75f};

    Entity& fill = CreateUiEntity(scene, "Fill", &root);
    fill.GetComponent<RectTransform>()->Stretch();
    auto& fillImage = fill.AddComponent<Image>();
    fillImage.fillMethod = Image::FillMethod::kHorizontal;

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
        scene().Destroy(entity());
        return;
    }
    bool show = target->entity().activeInHierarchy();
    Vector3 viewport;
    const Camera* camera = MainCamera();
    if (show && camera) {
        viewport = camera->WorldToViewportPoint(target->position() + offset);
        show = viewport.z > 0;
    }
    if (show) {
        if (!rect_) rect_ = Ref<RectTransform>(GetComponent<RectTransform>());
        RectTransform* rect = rect_.Get();
        const Canvas* canvas = rect ? rect->canvas() : nullptr;
        if (rect && canvas) {
            const Vector2 size = canvas->size();
            rect->anchoredPosition = {viewport.x * size.x, viewport.y * size.y};
        }
    }
    isShown_ = show;
    transform().SetLocalScale(show ? Vector3::One() : Vector3::Zero());
}

const Camera* HealthBarFollower::MainCamera() {
    const Camera* cached = camera_.Get();
    if (!cached || !cached->isActiveAndEnabled()) camera_ = Ref<Camera>(Camera::Main(scene()));
    return camera_.Get();
}

}  // namespace fp
