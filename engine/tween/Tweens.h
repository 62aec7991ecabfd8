#pragma once
// Making tweens. Every maker takes a TweenOwner: the scene the tween runs in and, when it is a
// component or an entity, the target the tween belongs to (a destroyed owner stops its tweens
// silently, and Tweens::Kill(owner) stops them on purpose). Getters and setters reach the value;
// the start value is read when the tween starts, after its delay.
//
//   TweenFloat(*this, [this] { return speed; }, [this](float v) { speed = v; }, 0, 4);
//   TweenLocalMoveX(transform(), x - 40, 0.6f).SetEase(Ease::kInOutSine);
#include <functional>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTarget.h"

namespace fp {

class Scene;
class Component;
class Entity;
class Transform;

class TweenOwner {
public:
    // No target: the tween runs until it ends or is killed by its handle.
    TweenOwner(Scene& scene) : scene_(&scene) {}
    TweenOwner(Component& component);
    TweenOwner(Entity& entity);

    Scene& scene() const { return *scene_; }
    const TweenTarget& target() const { return target_; }

private:
    Scene* scene_;
    TweenTarget target_;
};

template <typename T>
using TweenGetter = std::function<T()>;
template <typename T>
using TweenSetter = std::function<void(T)>;

Tween TweenFloat(TweenOwner owner, TweenGetter<float> getter, TweenSetter<float> setter, float to,
                 float duration);
Tween TweenColor(TweenOwner owner, TweenGetter<Color> getter, TweenSetter<Color> setter, Color to,
                 float duration);
// Only the alpha of the colour moves; the other channels are read fresh on every step.
Tween TweenAlpha(TweenOwner owner, TweenGetter<Color> getter, TweenSetter<Color> setter, float to,
                 float duration);
// A fill amount: the target and every value set stay within [0, 1], overshooting eases included.
Tween TweenFill(TweenOwner owner, TweenGetter<float> getter, TweenSetter<float> setter, float to,
                float duration);
Tween TweenVector3(TweenOwner owner, TweenGetter<Vector3> getter, TweenSetter<Vector3> setter,
                   Vector3 to, float duration);

// Transform tweens; the transform is the target.
Tween TweenLocalMove(Transform& transform, Vector3 to, float duration);
// One axis of the local position; the other two are left free for others to move.
Tween TweenLocalMoveX(Transform& transform, float to, float duration);
Tween TweenLocalMoveY(Transform& transform, float to, float duration);
Tween TweenScale(Transform& transform, Vector3 to, float duration);

// An empty sequence, ready to be filled before it starts.
Sequence NewSequence(TweenOwner owner);

// Stopping tweens by what they animate.
class Tweens {
public:
    // Every tween or sequence of that target (sequences also for a nested tween of it). With
    // `complete` each first jumps to its end. Answers how many were stopped.
    static int Kill(Component& target, bool complete = false);
    static int Kill(Entity& target, bool complete = false);
    static int Kill(Scene& scene, TweenTarget target, bool complete = false);
    static int KillAll(Scene& scene, bool complete = false);
    // Tweens and sequences of the scene still to play.
    static int ActiveCount(Scene& scene);
};

}  // namespace fp
