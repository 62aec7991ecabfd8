#pragma once
// One clip slot of a creature's animator that EnemyExtraAnims may fill with a variant.
#include <memory>
#include <string>
#include <vector>

namespace fp {

class AnimationClip;

struct AnimData {
    std::string animTitle;  // the name of the clip to replace
    std::vector<std::shared_ptr<const AnimationClip>> animClips;
};

}  // namespace fp
