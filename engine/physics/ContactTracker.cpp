/*
 * Compares the touching pairs of this step with those of the last by walking two lists sorted by
 * the same key. Update sorts and merges the touches, marks each pair as new or continuing, and
 * moves the rest to exited_. Pairs refer to their points by index into points_, which each Update
 * refills.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace fp::detail {

namespace {
PairKey KeyOf(const Touch& t) { return {t.serialA, t.serialB, t.trigger}; }
}  // namespace

void ContactTracker::Update(std::vector<Touch>& touches, const std::vector<ContactPoint>& points) {
    std::sort(touches.begin(), touches.end(), [](const Touch& l, const Touch& r) {
        const PairKey kl = KeyOf(l), kr = KeyOf(r);
        // Pieces of one pair have equal keys; ordering them by first point keeps the result
        // independent of how the sort treats ties.
        if (kl == kr) return l.firstPoint < r.firstPoint;
        return kl < kr;
    });

    // Pieces of one pair become one pair, their points laid out side by side.
    points_.clear();
    merged_.clear();
    exited_.clear();
    // Advances through last step's pairs in step with the touches. If (1,2) and (1,3) touched
    // before and (1,3) and (2,4) touch now, (1,2) exits, (1,3) stays and (2,4) enters.
    std::size_t old = 0;
    for (std::size_t i = 0; i < touches.size();) {
        const Touch& first = touches[i];
        const PairKey key = KeyOf(first);
        const auto firstPoint = static_cast<std::uint32_t>(points_.size());
        std::size_t j = i;
        for (; j < touches.size() && KeyOf(touches[j]) == key; ++j) {
            points_.insert(points_.end(), points.begin() + touches[j].firstPoint,
                           points.begin() + touches[j].firstPoint + touches[j].pointCount);
        }
        i = j;

        while (old < pairs_.size() && pairs_[old].key < key) exited_.push_back(std::move(pairs_[old++]));
        Pair pair;
        if (old < pairs_.size() && pairs_[old].key == key) {
            pair = std::move(pairs_[old++]);
            pair.entered = false;
            // The serials fix the colliders, but the body each one moves with may have changed
            // since the last step.
            if (pair.bodyA.Get() != first.bodyA) pair.bodyA = first.bodyA;
            if (pair.bodyB.Get() != first.bodyB) pair.bodyB = first.bodyB;
        } else {
            pair.key = key;
            pair.a = first.a;
            pair.b = first.b;
            pair.bodyA = first.bodyA;
            pair.bodyB = first.bodyB;
            pair.entered = true;
        }
        pair.ended = false;
        pair.relativeVelocity = first.relativeVelocity;
        pair.firstPoint = firstPoint;
        pair.pointCount = static_cast<std::uint32_t>(points_.size()) - firstPoint;
        merged_.push_back(std::move(pair));
    }
    while (old < pairs_.size()) exited_.push_back(std::move(pairs_[old++]));
    pairs_.swap(merged_);
    merged_.clear();
}

void ContactTracker::EndPairsOf(std::uint64_t serial, std::vector<Pair>& ended, bool erase) {
    for (Pair& pair : pairs_) {
        if (pair.ended || (pair.key.a != serial && pair.key.b != serial)) continue;
        pair.ended = true;
        ended.push_back(pair);
        // Only the copy loses its points; the marked pair keeps its own. Pairs already marked are
        // skipped above, so none is reported twice.
        ended.back().pointCount = 0;
    }
    if (erase) Compact();
}

void ContactTracker::Compact() {
    // Keeps the survivors in key order, which the next Update relies on. It has to run before that
    // Update, which would otherwise treat marked pairs as still touching or exit them again.
    pairs_.erase(std::remove_if(pairs_.begin(), pairs_.end(), [](const Pair& p) { return p.ended; }),
                 pairs_.end());
}

void ContactTracker::Clear() {
    pairs_.clear();
    exited_.clear();
    merged_.clear();
    points_.clear();
}

}  // namespace fp::detail
