#pragma once
// What a tween animates, as far as the tween system cares: a key for "kill every tween of this
// target", and, for scene objects, a liveness check so a tween of a destroyed object stops
// silently instead of writing into freed memory.
#include <cstddef>
#include <memory>

#include "engine/core/Object.h"

namespace fp {

class TweenTarget {
public:
    TweenTarget() = default;
    TweenTarget(std::nullptr_t) {}
    // A scene object: its tweens stop once it is destroyed.
    TweenTarget(const Object* object)
        : key_(object), liveness_(object ? object->liveness() : nullptr) {}
    TweenTarget(const Object& object) : TweenTarget(&object) {}
    // Anything else: only a key; the caller keeps it alive while its tweens run.
    TweenTarget(const void* key) : key_(key) {}

    const void* key() const { return key_; }
    bool empty() const { return key_ == nullptr; }
    // False once the object behind this target has been destroyed.
    bool alive() const { return !liveness_ || liveness_->alive; }

private:
    const void* key_ = nullptr;
    std::shared_ptr<detail::Liveness> liveness_;
};

}  // namespace fp
