#pragma once
// Turns each step's touching pairs into enter, stay and exit: keeps the pairs that touched last
// step, sorted by collider registration order so everything downstream runs in a stable order.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/Contact.h"

namespace fp {
class Collider;
class Rigidbody;
}  // namespace fp

namespace fp::detail {

// One touching pair found in a step; a is the collider registered first.
struct Touch {
    std::uint64_t serialA = 0, serialB = 0;
    bool trigger = false;
    Collider* a = nullptr;
    Collider* b = nullptr;
    Rigidbody* bodyA = nullptr;
    Rigidbody* bodyB = nullptr;
    Vector3 relativeVelocity;  // a's body minus b's
    std::uint32_t firstPoint = 0, pointCount = 0;  // points with normals from b towards a
};

struct PairKey {
    std::uint64_t a = 0, b = 0;
    bool trigger = false;
    friend bool operator<(const PairKey& l, const PairKey& r) {
        if (l.a != r.a) return l.a < r.a;
        if (l.b != r.b) return l.b < r.b;
        return l.trigger < r.trigger;
    }
    friend bool operator==(const PairKey& l, const PairKey& r) {
        return l.a == r.a && l.b == r.b && l.trigger == r.trigger;
    }
};

struct Pair {
    PairKey key;
    Ref<Collider> a, b;
    Ref<Rigidbody> bodyA, bodyB;
    Vector3 relativeVelocity;
    std::uint32_t firstPoint = 0, pointCount = 0;  // this step's points in ContactTracker::points()
    bool entered = false;  // first step of this pair
    bool ended = false;    // ended by its collider leaving while callbacks ran
};

class ContactTracker {
public:
    // Takes this step's touches (any order, a pair may come in several pieces); pairs that no
    // longer touch move to exited().
    void Update(std::vector<Touch>& touches, const std::vector<ContactPoint>& points);

    std::vector<Pair>& pairs() { return pairs_; }
    std::vector<Pair>& exited() { return exited_; }
    const std::vector<ContactPoint>& points() const { return points_; }

    // Ends the pairs of one collider, appending copies to `ended`. With `erase` they leave at
    // once; otherwise they are only marked (callbacks are running over them) until Compact.
    void EndPairsOf(std::uint64_t serial, std::vector<Pair>& ended, bool erase);
    void Compact();
    void ClearExited() { exited_.clear(); }
    void Clear();

private:
    std::vector<Pair> pairs_;
    std::vector<Pair> exited_;
    std::vector<Pair> merged_;
    std::vector<ContactPoint> points_;
};

}  // namespace fp::detail
