#pragma once
// Tells whether a transform's world pose may have changed since it was last read: the transform
// and each of its parents, with their versions. Internal to engine/physics.
#include <array>
#include <cstdint>

#include "engine/core/Transform.h"

namespace fp::detail {

class PoseWatch {
public:
    // True until the first Take, and whenever the transform, a parent or the chain of parents
    // changed since the last one. Reads only the kept chain, bottom up, and stops at the first
    // difference: re-parenting bumps the version of the transform that moved, which sits below
    // any parent that is gone, so no stale parent is read.
    bool Changed(const Transform& transform) const {
        if (count_ <= 0 || chain_[0] != &transform) return true;
        for (std::size_t i = 0; i < static_cast<std::size_t>(count_); ++i) {
            if (chain_[i]->version() != versions_[i]) return true;
        }
        return false;
    }
    void Take(const Transform& transform) {
        int i = 0;
        for (const Transform* t = &transform; t; t = t->parent(), ++i) {
            if (i == kDepth) {
                count_ = -1;  // too deep to keep: always read the pose
                return;
            }
            chain_[static_cast<std::size_t>(i)] = t;
            versions_[static_cast<std::size_t>(i)] = t->version();
        }
        count_ = i;
    }
    void Forget() { count_ = -1; }

private:
    static constexpr int kDepth = 4;  // deeper chains are rare: the player's volumes are at 2
    std::array<const Transform*, kDepth> chain_{};
    std::array<std::uint32_t, kDepth> versions_{};
    int count_ = -1;
};

}  // namespace fp::detail
