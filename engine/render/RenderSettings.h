#pragma once
// The scene's lighting environment: ambient light, fog and the sky. It belongs to the scene's
// content, so a reload puts it back to the defaults before the content sets it again.
// Reach it with RenderSettings::Of(scene).
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/math/Color.h"

namespace fp {

class Light;
class Material;
class Scene;

enum class FogMode { kLinear, kExponential, kExponentialSquared };

class RenderSettings final : public SceneSystem {
public:
    static RenderSettings& Of(Scene& scene);

    // How much of the fog colour a point at this distance from the camera shows, in [0, 1].
    float FogAmount(float distance) const;

    void Run(FramePhase, Scene&, float) override {}
    void OnSceneCleared(Scene& scene) override;

    Color ambientColor{0.21f, 0.23f, 0.26f, 1};
    bool fog = false;
    FogMode fogMode = FogMode::kExponentialSquared;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogDensity = 0.01f;  // exponential modes
    float fogStart = 0;        // linear mode, world units
    float fogEnd = 300;
    std::shared_ptr<Material> skyMaterial;
    Ref<Light> sun;  // the light the sky follows; may be none
};

}  // namespace fp
