#pragma once
// Whether the camera sees the heads of the creatures whose health bars would show, past the
// terrain: a bar must not show through a hill. The bars ask in their late frame; the lines are
// walked as one batch after the late ticks, before drawing, and each bar hears its answer there.
// Each bar asks only every few frames (staggered by bar) and at once when it comes into view.
//
// The lines are walked over the terrains' height grids rather than cast into the physics world:
// a physics query first brings every body up to date, which a crowd pays for on every frame,
// while the ground does not move.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Vector3.h"

namespace fp {

class HealthBarFollower;
class TerrainCollider;

class HealthBarSight final : public SceneSystem {
public:
    static HealthBarSight& Of(Scene& scene);

    // The bar hears TakeSight(seen) before this frame is drawn.
    void Ask(HealthBarFollower& bar, Vector3 eye, Vector3 head);

    void Run(FramePhase phase, Scene& scene, float deltaTime) override;
    void OnSceneCleared(Scene&) override;

private:
    struct Question {
        Ref<HealthBarFollower> bar;
        Vector3 eye, head;
    };
    struct Ground {
        const TerrainCollider* terrain;
        Matrix4x4 worldToLocal;
    };
    // The scene's terrains, searched again when one is gone or, while there is none, now and
    // then: a search walks the whole scene.
    void FindTerrains(Scene& scene);
    static bool Hides(const Ground& ground, Vector3 eye, Vector3 head);

    std::vector<Question> asking_;
    std::vector<Ref<TerrainCollider>> terrains_;
    std::int64_t searchedFrame_ = -1;
    std::vector<Ground> grounds_;  // kept between frames so a batch allocates nothing
};

}  // namespace fp
