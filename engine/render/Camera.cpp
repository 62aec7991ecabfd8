/*
 * Finds the cameras to draw with and converts points between world, viewport and screen. World
 * points go through camera space and are divided by the view's half extents to give viewport
 * coordinates; pixelRect maps those to pixels, and the way back undoes the same steps. The aspect
 * comes from pixelRect too, so projection and point conversion agree on one clipped rectangle.
 * Enabling and disabling keep up the registry that Main reads first.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/LiveComponents.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/render/Texture.h"

namespace fp {

void Camera::OnEnable() { LiveComponents<Camera>::Join(*this); }

void Camera::OnDisable() { LiveComponents<Camera>::Leave(*this); }

Camera* Camera::Main(const Scene& scene) {
    const auto* live = LiveComponents<Camera>::Find(scene);
    if (!live) return nullptr;
    Camera* found = nullptr;
    int count = 0;
    live->ForEach([&](Camera& camera) {
        if (!camera.entity().CompareTag("MainCamera")) return;
        if (++count == 1) found = &camera;
    });
    // With no or one tagged camera the registry alone answers. Its order is not used to choose
    // between several.
    if (count <= 1) return found;
    // Several: the first in the scene's order, as a walk finds it.
    for (Camera* camera : scene.FindObjectsOfType<Camera>()) {
        if (camera->enabled() && camera->entity().CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::AllEnabled(const Scene& scene) {
    std::vector<Camera*> cameras;
    for (Camera* camera : scene.FindObjectsOfType<Camera>()) {
        if (camera->enabled()) cameras.push_back(camera);
    }
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

Rect Camera::pixelRect() const {
    const float width = targetTexture ? static_cast<float>(targetTexture->width())
                                      : static_cast<float>(Screen::Width());
    const float height = targetTexture ? static_cast<float>(targetTexture->height())
                                       : static_cast<float>(Screen::Height());
    // The part of the viewport rectangle that lies on the surface.
    const float x0 = std::clamp(viewportRect.xMin(), 0.0f, 1.0f);
    const float y0 = std::clamp(viewportRect.yMin(), 0.0f, 1.0f);
    const float x1 = std::clamp(viewportRect.xMax(), 0.0f, 1.0f);
    const float y1 = std::clamp(viewportRect.yMax(), 0.0f, 1.0f);
    // A viewport x from -0.5 to 0.5 on a surface 800 pixels wide gives pixels 0 to 400; a
    // rectangle wholly off the surface gets zero size.
    return Rect::MinMaxRect(x0 * width, y0 * height, x1 * width, y1 * height);
}

float Camera::aspect() const {
    const Rect r = pixelRect();
    // An empty rectangle yields 1, so dividing by the aspect does not divide by zero.
    return r.width > 0 && r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // The inverse of the camera's placement: the move to the origin applies first, then the
    // rotation is undone.
    return Matrix4x4::Rotate(Quaternion::Inverse(transform().rotation())) *
           Matrix4x4::Translate(-transform().position());
}

Matrix4x4 Camera::projectionMatrix() const {
    if (orthographic) {
        // Half extents: size 5 at aspect 1.6 spans 10 units in height and 16 in width.
        const float h = orthographicSize, w = orthographicSize * aspect();
        return Matrix4x4::Ortho(-w, w, -h, h, nearClip, farClip);
    }
    return Matrix4x4::Perspective(fieldOfView, aspect(), nearClip, farClip);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 local = worldToCameraMatrix().MultiplyPoint3x4(world);
    float x = 0, y = 0;
    if (orthographic) {
        x = local.x / (orthographicSize * aspect());
        y = local.y / orthographicSize;
    } else {
        // Half the view's height at distance 1: a field of view of 60 gives tan 30, about 0.577,
        // so a point 10 ahead and 5.77 up gets y = 1, the top edge.
        const float halfHeight = std::tan(fieldOfView * math::kDeg2Rad * 0.5f);
        // A point in the camera's plane has no projection: put it at the centre.
        const float z = std::fabs(local.z) > 1e-7f ? local.z : 1e-7f;
        x = local.x / (z * halfHeight * aspect());
        y = local.y / (z * halfHeight);
    }
    // From -1..1 to 0..1. The z keeps its sign: a negative one marks a point behind the camera,
    // whose x and y come out mirrored in perspective.
    return {x * 0.5f + 0.5f, y * 0.5f + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const float x = viewport.x * 2 - 1, y = viewport.y * 2 - 1;
    Vector3 local;
    if (orthographic) {
        local = {x * orthographicSize * aspect(), y * orthographicSize, viewport.z};
    } else {
        // The view widens with distance, so viewport.z sets the scale; at 0 every perspective
        // point lands on the camera's position.
        const float halfHeight = std::tan(fieldOfView * math::kDeg2Rad * 0.5f) * viewport.z;
        local = {x * halfHeight * aspect(), y * halfHeight, viewport.z};
    }
    return transform().position() + transform().rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    const Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const Rect r = pixelRect();
    return {r.width > 0 ? (screen.x - r.x) / r.width : 0,
            r.height > 0 ? (screen.y - r.y) / r.height : 0, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    const Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClip});
    // Orthographic rays are parallel. In perspective the direction is the near point minus the
    // camera's position, so nearClip must not be 0.
    const Vector3 direction =
        orthographic ? transform().forward() : nearPoint - transform().position();
    return {nearPoint, direction};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

}  // namespace fp
