#pragma once
// The live components of one type in a scene, for code that needs them every frame and must not
// walk the whole scene to find them. The component type joins from its OnEnable and leaves from
// its OnDisable:
//   void OnEnable() override { LiveComponents<Canvas>::Join(*this); }
//   void OnDisable() override { LiveComponents<Canvas>::Leave(*this); }
// Walks see them in the order they went live, not in hierarchy order.
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"

namespace fp {

template <typename T>
class LiveComponents final : public SceneSystem {
public:
    static void Join(T& component) {
        component.scene().template EnsureSystem<LiveComponents>().components_.Add(component);
    }
    static void Leave(T& component) {
        if (auto* live = component.scene().template GetSystem<LiveComponents>()) {
            live->components_.Remove(component);
        }
    }
    // Null when no component of the type has gone live in this scene yet.
    static const LiveComponents* Find(const Scene& scene) {
        return scene.GetSystem<LiveComponents>();
    }

    // Calls `visit` on each one that is still enabled, active and not being destroyed.
    template <typename Visit>
    void ForEach(Visit visit) const {
        components_.ForEachLive(visit);
    }

    void Run(FramePhase, Scene&, float) override {}
    void OnSceneCleared(Scene&) override { components_.Clear(); }

private:
    ComponentRegistry<T> components_;
};

}  // namespace fp
