#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"

namespace fp {

void AnimationSystem::Register(Animator& animator) {
    for (const auto& ref : animators_) {
        if (ref.Get() == &animator) return;
    }
    animators_.emplace_back(&animator);
}

void AnimationSystem::Unregister(Animator& animator) {
    std::erase_if(animators_, [&](const Ref<Animator>& ref) { return !ref || ref.Get() == &animator; });
}

void AnimationSystem::Run(FramePhase phase, Scene& scene, float deltaTime) {
    if (phase != FramePhase::kAnimation) return;
    // A snapshot: events may enable, disable or create animators.
    std::vector<Ref<Animator>> snapshot = animators_;
    for (const auto& ref : snapshot) {
        Animator* animator = ref.Get();
        if (!animator || !animator->isActiveAndEnabled() || animator->IsDestroyRequested()) continue;
        float delta = animator->updateMode == AnimatorUpdateMode::kUnscaledTime
                          ? scene.time().unscaledDeltaTime()
                          : deltaTime;
        animator->Advance(delta);
    }
}

void AnimationSystem::OnSceneCleared(Scene&) { animators_.clear(); }

}  // namespace fp
