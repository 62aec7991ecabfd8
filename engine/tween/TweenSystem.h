#pragma once
// Runs a scene's tweens and sequences in the animation phase, each on scaled or real time as it
// asks. A tween made during a frame first moves on the next one, so it starts where it was made.
// Tweens nested in a sequence are left to the sequence.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/SceneSystem.h"
#include "engine/tween/Timeline.h"

namespace fp {

class Scene;
class Time;

class TweenSystem final : public SceneSystem {
public:
    static TweenSystem& Of(Scene& scene);

    // Takes a new timeline in; `now` is the scene's clock, which tells the frame it was made in.
    void Add(std::shared_ptr<detail::Timeline> timeline, const Time& now);
    // Stops every running tween or sequence that animates `key` (a sequence also when one of its
    // nested tweens does). With `complete`, each jumps to its end first, callbacks included.
    // Answers how many were stopped.
    int Kill(const void* key, bool complete = false);
    int KillAll(bool complete = false);
    // Tweens and sequences still to play (nested ones not counted).
    int ActiveCount() const;

    void Run(FramePhase phase, Scene& scene, float deltaTime) override;
    void OnSceneCleared(Scene& scene) override;

private:
    std::vector<std::shared_ptr<detail::Timeline>> timelines_;
};

}  // namespace fp
