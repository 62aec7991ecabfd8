/*
 * Passes the animation phase on to the registered animators: Animator::OnEnable and OnDisable add
 * and remove entries, Run calls Advance on the live ones, and clearing the scene empties the
 * registry.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"

namespace fp {

void AnimationSystem::Register(Animator& animator) {
    animators_.Add(animator);
}

void AnimationSystem::Unregister(Animator& animator) {
    animators_.Remove(animator);
}

void AnimationSystem::Run(FramePhase phase, Scene& scene, float deltaTime) {
    if (phase != FramePhase::kAnimation) return;
    // Events may enable, disable or create animators: the registry walks a snapshot.
    animators_.ForEachLive([&](Animator& animator) {
        // The clock is chosen per animator, so one on unscaled time is not tied to deltaTime.
        float delta = animator.updateMode == AnimatorUpdateMode::kUnscaledTime
                          ? scene.time().unscaledDeltaTime()
                          : deltaTime;
        animator.Advance(delta);
    });
}

void AnimationSystem::OnSceneCleared(Scene&) { animators_.Clear(); }

}  // namespace fp
