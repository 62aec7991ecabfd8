#pragma once
// What hangs in the sky: a sun disc by day, the moon and a dome of stars by night, each kept
// round the main camera (out near the far fog, never reached) and shown by a renderer adapter.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace fp {
class Scene;
class SkyClock;
}  // namespace fp

namespace fp::content {

// Keeps its entity `distance` units from the camera towards the sun or the moon.
class SkyBody : public Component {
public:
    Ref<SkyClock> sky;
    bool moon = false;
    float distance = 380;

protected:
    void OnStart() override { Place(); }
    void OnLateFrame() override { Place(); }

private:
    void Place();
};

void BuildSkyBodies(Scene& scene, SkyClock& sky);

}  // namespace fp::content
