/*
 * Holds a scene's top-level timelines and moves them once per animation phase. Add stamps each
 * with its frame, Run advances those that are due and then drops the finished and nested ones, and
 * the kill methods stop them by key or all together. Timeline callbacks can call back into this
 * class, so the loops that fire them work on copies or by index.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/core/Scene.h"

namespace fp {

TweenSystem& TweenSystem::Of(Scene& scene) {
    return scene.EnsureSystem<TweenSystem>();
}

void TweenSystem::Add(std::shared_ptr<detail::Timeline> timeline, const Time& now) {
    if (!timeline) return;
    timeline->createdFrame = now.frameCount();
    timelines_.push_back(std::move(timeline));
}

namespace {
bool Running(const detail::Timeline& t) {
    return !t.finished() && !t.nested();
}
}  // namespace

int TweenSystem::Kill(const void* key, bool complete) {
    if (!key) return 0;
    // Completing runs callbacks, which may add or kill tweens: work on a copy.
    std::vector<std::shared_ptr<detail::Timeline>> matching;
    for (const auto& t : timelines_) {
        if (Running(*t) && t->Animates(key)) matching.push_back(t);
    }
    int count = 0;
    for (const auto& t : matching) {
        // An earlier Finish in this loop may have run a callback that ended this one too; it is
        // then not counted.
        if (!Running(*t)) continue;
        if (complete) t->Finish();
        t->Kill();
        ++count;
    }
    return count;
}

int TweenSystem::KillAll(bool complete) {
    std::vector<std::shared_ptr<detail::Timeline>> all = timelines_;
    int count = 0;
    for (const auto& t : all) {
        if (!Running(*t)) continue;
        if (complete) t->Finish();
        t->Kill();
        ++count;
    }
    return count;
}

int TweenSystem::ActiveCount() const {
    return static_cast<int>(std::count_if(timelines_.begin(), timelines_.end(),
                                          [](const auto& t) { return Running(*t); }));
}

void TweenSystem::Run(FramePhase phase, Scene& scene, float deltaTime) {
    if (phase != FramePhase::kAnimation) return;
    const Time& time = scene.time();
    const std::int64_t frame = time.frameCount();
    const double scaled = deltaTime;
    const double real = time.unscaledDeltaTime();
    // Callbacks may add tweens (they wait for the next frame) or kill any: index, do not iterate.
    const std::size_t count = timelines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The copied pointer keeps the timeline alive and valid even if a callback adds a tween
        // and the vector reallocates.
        std::shared_ptr<detail::Timeline> t = timelines_[i];
        // One made in frame 10 is skipped in frame 10 and first moves in frame 11.
        if (!Running(*t) || t->createdFrame >= frame) continue;
        // Checked ahead of the pause test, so a paused tween of a destroyed object is let go as
        // well.
        if (!t->target.alive()) {
            t->Kill();
            continue;
        }
        const double step = t->unscaled ? real : scaled;
        // With a zero step nothing is advanced, so no update callbacks fire while time stands
        // still.
        if (t->paused() || !(step > 0)) continue;
        t->Advance(step);
    }
    // Removal waits until the loop is over so that the indices stay valid. Nested timelines leave
    // the list here too; their sequence holds its own pointer to them.
    std::erase_if(timelines_, [](const auto& t) { return !Running(*t); });
}

void TweenSystem::OnSceneCleared(Scene& /*scene*/) {
    // Their getters and setters point into entities that are gone.
    for (const auto& t : timelines_) t->Kill();
    timelines_.clear();
}

}  // namespace fp
