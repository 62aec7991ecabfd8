#pragma once
// A view into the scene. The main camera is the first enabled camera on an active entity tagged
// "MainCamera". The renderer draws what the enabled cameras see, lowest depth first, each into
// its viewport rectangle of the screen or of its target texture.
//
// Points: viewport (0, 0) is the bottom-left of the camera's rectangle and (1, 1) the top-right;
// screen points are pixels from the bottom-left of the screen (or target). The z of both is the
// distance along the camera's forward. The camera's scale is ignored.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Ray.h"
#include "engine/core/math/Rect.h"

namespace fp {

class RenderTexture;
class Scene;

enum class CameraClear {
    kSky,         // the scene's sky material, background colour without one
    kSolidColor,  // backgroundColor
    kDepthOnly,   // draws over what earlier cameras left
};

class Camera : public Component {
public:
    // Null when the scene has no main camera.
    static Camera* Main(const Scene& scene);
    // Enabled cameras on active entities, lowest depth first (ties keep scene order).
    static std::vector<Camera*> AllEnabled(const Scene& scene);

    // Pixels of the screen or target that the viewport rectangle covers.
    Rect pixelRect() const;
    float aspect() const;  // width / height of pixelRect

    // World to camera space (+Z forward, as the world).
    Matrix4x4 worldToCameraMatrix() const;
    // Camera space to OpenGL clip space.
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the near plane through the point, away from the camera.
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;

    float fieldOfView = 60;  // vertical, degrees
    float nearClip = 0.3f;   // world units
    float farClip = 1000;
    float depth = 0;  // draw order among cameras
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    CameraClear clear = CameraClear::kSky;
    bool orthographic = false;
    float orthographicSize = 5;  // half the view's height in world units
    Rect viewportRect{0, 0, 1, 1};
    // Null: the screen.
    std::shared_ptr<RenderTexture> targetTexture;
    // Layers drawn (bit n = layer n).
    LayerMask cullingMask = Layers::kEverything;

protected:
    // Live cameras are kept in a registry, so finding the main one every frame (and once per
    // health bar) does not walk the scene.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace fp
