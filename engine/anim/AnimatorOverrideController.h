#pragma once
// A controller that is another controller with some clips swapped: the same states, parameters
// and transitions, but a state whose clip is named in the overrides plays the replacement
// (its length, loop flag, events and pose). Lets many bodies share one state machine.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/anim/AnimatorController.h"

namespace fp {

class AnimatorOverrideController {
public:
    explicit AnimatorOverrideController(std::shared_ptr<const AnimatorController> base);

    const std::shared_ptr<const AnimatorController>& base() const { return base_; }

    // Replaces every use of the clip named `originalClipName`; a null replacement removes the
    // override. Changes apply to animators already using this controller from their next update.
    void SetOverride(const std::string& originalClipName, std::shared_ptr<const AnimationClip> replacement);
    // The clip to play for `original` (which may be null).
    const AnimationClip* Resolve(const AnimationClip* original) const;

private:
    std::shared_ptr<const AnimatorController> base_;
    std::unordered_map<std::string, std::shared_ptr<const AnimationClip>> overrides_;
};

}  // namespace fp
