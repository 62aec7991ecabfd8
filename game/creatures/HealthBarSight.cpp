#include "game/creatures/HealthBarSight.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/physics/TerrainCollider.h"
#include "game/creatures/HealthBarFollower.h"

namespace fp {

namespace {

// The head point may sit just above a slope: the last bit of the line does not count.
constexpr float kHeadClearance = 0.25f;
// Frames between searches while the scene has no terrain.
constexpr std::int64_t kSearchInterval = 30;

}  // namespace

// Collects sight questions during a frame and answers them in one batch. Ask queues a question;
// Run prepares the active terrains, tests the lines against them and reports to the bars. Terrain
// references persist between batches, while the queue is emptied after each one.
HealthBarSight& HealthBarSight::Of(Scene& scene) {
    return scene.EnsureSystem<HealthBarSight>();
}

void HealthBarSight::Ask(HealthBarFollower& bar, Vector3 eye, Vector3 head) {
    asking_.push_back({Ref<HealthBarFollower>(bar), eye, head});
}

void HealthBarSight::Run(FramePhase phase, Scene& scene, float /*deltaTime*/) {
    // Answers wait for this phase, when the late frames have queued their questions. A frame
    // without questions costs no terrain search.
    if (phase != FramePhase::kGui || asking_.empty()) return;
    FindTerrains(scene);
    grounds_.clear();
    for (const Ref<TerrainCollider>& ref : terrains_) {
        const TerrainCollider* terrain = ref.Get();
        // The search also returns inactive terrains, so they are filtered here per batch. The
        // matrix is computed once per terrain instead of once per bar, and the raw pointer is used
        // just within this run.
        if (terrain && terrain->isActiveAndEnabled())
            grounds_.push_back({terrain, terrain->transform().worldToLocalMatrix()});
    }
    for (const Question& q : asking_) {
        HealthBarFollower* bar = q.bar.Get();
        // The bar may have been destroyed since it asked.
        if (!bar) continue;
        const bool hidden = std::any_of(grounds_.begin(), grounds_.end(),
                                        [&q](const Ground& g) { return Hides(g, q.eye, q.head); });
        bar->TakeSight(!hidden);
    }
    asking_.clear();
}

void HealthBarSight::OnSceneCleared(Scene&) {
    asking_.clear();
    terrains_.clear();
    grounds_.clear();
    // A negative frame makes the next batch search at once instead of waiting out the interval.
    searchedFrame_ = -1;
}

void HealthBarSight::FindTerrains(Scene& scene) {
    const bool anyGone = std::any_of(terrains_.begin(), terrains_.end(),
                                     [](const Ref<TerrainCollider>& r) { return !r; });
    const std::int64_t frame = scene.time().frameCount();
    const bool due = searchedFrame_ < 0 || frame - searchedFrame_ >= kSearchInterval;
    // A complete, non-empty list is kept as it is. With an empty list, a search on frame 100 is
    // followed by the next no sooner than frame 130.
    if (!anyGone && !(terrains_.empty() && due)) return;
    searchedFrame_ = frame;
    terrains_.clear();
    for (TerrainCollider* terrain : scene.FindObjectsOfType<TerrainCollider>(true)) {
        terrains_.emplace_back(*terrain);
    }
}

bool HealthBarSight::Hides(const Ground& ground, Vector3 eye, Vector3 head) {
    // In the grid's own space, where the height is along y and a sample is cellSize apart.
    const HeightGrid& grid = ground.terrain->grid();
    const Vector3 from = ground.worldToLocal.MultiplyPoint3x4(eye);
    const Vector3 to = ground.worldToLocal.MultiplyPoint3x4(head);
    const Vector3 line = to - from;
    const float length = line.Magnitude();
    const float end = length - kHeadClearance;
    // An eye this close to the head has nothing between them, and leaving here also keeps the
    // division by length below away from zero.
    if (end <= 0) return false;
    const float step = grid.cellSize() * 0.5f;
    const float size = grid.size();
    const Vector3 along = line / length;
    // Half-cell steps keep narrow ridges from being missed easily. With cells of 1 and a line of
    // 10, samples run from 0.5 to 9.5, short of the end at 9.75.
    for (float s = step; s < end; s += step) {
        const Vector3 p = from + along * s;
        // Skips the sample instead of ending the walk, since a line that starts outside the grid
        // may still enter it.
        if (p.x < 0 || p.z < 0 || p.x > size || p.z > size) continue;
        if (p.y < grid.SampleHeight(p.x, p.z)) return true;
    }
    return false;
}

}  // namespace fp
