#pragma once
// Casts the slope rays of every creature that needs one in a frame as one batch, at the first
// creature's frame tick. Rays one by one would each bring the whole physics world up to date,
// so a crowd would cost the square of its size. The ground the rays look for does not move
// during the frame's ticks, so the batch sees what each ray would have seen on its own.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneSystem.h"
#include "engine/physics/PhysicsWorld.h"

namespace fp {

class EnemyActions;

class CreatureSlopeRays final : public SceneSystem {
public:
    static CreatureSlopeRays& Of(Scene& scene) { return scene.EnsureSystem<CreatureSlopeRays>(); }

    void Add(EnemyActions& creature);
    void Remove(EnemyActions& creature);
    // Casts this frame's batch unless it was cast already.
    void CastFor(Scene& scene);

    void Run(FramePhase, Scene&, float) override {}
    void OnSceneCleared(Scene&) override { creatures_.clear(); }

private:
    std::vector<Ref<EnemyActions>> creatures_;
    std::int64_t castFrame_ = -1;
    // Kept between frames so a batch allocates nothing.
    std::vector<EnemyActions*> asking_;
    std::vector<PhysicsWorld::RayQuery> rays_;
    std::vector<RaycastHit> hits_;
    std::vector<char> found_;
};

}  // namespace fp
