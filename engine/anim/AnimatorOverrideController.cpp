/*
 * Swaps clips by name on top of a shared base controller, which is never modified.
 */
#include "engine/anim/AnimatorOverrideController.h"

namespace fp {

AnimatorOverrideController::AnimatorOverrideController(std::shared_ptr<const AnimatorController> base)
    : base_(std::move(base)) {}

void AnimatorOverrideController::SetOverride(const std::string& originalClipName,
                                             std::shared_ptr<const AnimationClip> replacement) {
    // Null erases the entry, so the map never holds a null clip and Resolve returns null only for
    // a null original.
    if (replacement) {
        overrides_[originalClipName] = std::move(replacement);
    } else {
        overrides_.erase(originalClipName);
    }
}

const AnimationClip* AnimatorOverrideController::Resolve(const AnimationClip* original) const {
    if (!original) return nullptr;
    // One lookup, with no chaining: if A is replaced by B and B by C, A still resolves to B.
    auto it = overrides_.find(original->name());
    return it == overrides_.end() ? original : it->second.get();
}

}  // namespace fp
