/*
 * Builds the ready-made tweens and gives scene-level access to killing and counting them. Each
 * factory wraps a property in a getter and a setter and passes them to Make, which creates the
 * value tween, ties it to its owner and registers it with the scene's TweenSystem. NewSequence
 * does the same for an empty sequence. The Tweens functions look the system up and answer 0 when
 * the scene has none.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <memory>

#include "engine/core/Scene.h"
#include "engine/tween/SequenceTimeline.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/ValueTween.h"

namespace fp {

TweenOwner::TweenOwner(Component& component) : scene_(&component.scene()), target_(&component) {}
TweenOwner::TweenOwner(Entity& entity) : scene_(&entity.scene()), target_(&entity) {}

namespace {

template <typename T>
T Mix(T from, T to, float t) {
    // Not clamped: t outside 0 to 1 runs past the ends. From 2 to 6, t of 0.25 gives 3 and t of
    // 1.5 gives 8.
    return from + (to - from) * t;
}

template <typename T>
Tween Make(const TweenOwner& owner, TweenGetter<T> getter, TweenSetter<T> setter, T to,
           float duration) {
    auto tween = std::make_shared<detail::ValueTween<T>>(std::move(getter), std::move(setter), to,
                                                         duration, &Mix<T>);
    // The owner becomes the target, so the tween stops with it and can be killed by it; SetTarget
    // on the handle can replace this later.
    tween->target = owner.target();
    TweenSystem::Of(owner.scene()).Add(tween, owner.scene().time());
    return Tween(std::move(tween));
}

}  // namespace

Tween TweenFloat(TweenOwner owner, TweenGetter<float> getter, TweenSetter<float> setter, float to,
                 float duration) {
    return Make<float>(owner, std::move(getter), std::move(setter), to, duration);
}

Tween TweenColor(TweenOwner owner, TweenGetter<Color> getter, TweenSetter<Color> setter, Color to,
                 float duration) {
    return Make<Color>(owner, std::move(getter), std::move(setter), to, duration);
}

Tween TweenAlpha(TweenOwner owner, TweenGetter<Color> getter, TweenSetter<Color> setter, float to,
                 float duration) {
    // Both lambdas need the getter, so it is copied into each instead of moved.
    auto alpha = [getter] { return getter().a; };
    auto setAlpha = [getter, setter](float a) {
        // The colour is read afresh on every write, so changes made to red, green or blue while
        // the tween runs are kept.
        Color c = getter();
        c.a = a;
        setter(c);
    };
    return Make<float>(owner, alpha, setAlpha, to, duration);
}

Tween TweenFill(TweenOwner owner, TweenGetter<float> getter, TweenSetter<float> setter, float to,
                float duration) {
    // Clamping the end value alone would not do: an ease or a relative tween can still produce
    // values outside 0 to 1 on the way.
    auto clamped = [setter = std::move(setter)](float v) { setter(math::Clamp01(v)); };
    return Make<float>(owner, std::move(getter), clamped, math::Clamp01(to), duration);
}

Tween TweenVector3(TweenOwner owner, TweenGetter<Vector3> getter, TweenSetter<Vector3> setter,
                   Vector3 to, float duration) {
    return Make<Vector3>(owner, std::move(getter), std::move(setter), to, duration);
}

// The transform is the target, so these run only while it is alive: the raw pointer is safe.
Tween TweenLocalMove(Transform& transform, Vector3 to, float duration) {
    Transform* t = &transform;
    return Make<Vector3>(
        TweenOwner(transform), [t] { return t->localPosition(); },
        [t](Vector3 p) { t->SetLocalPosition(p); }, to, duration);
}

Tween TweenLocalMoveX(Transform& transform, float to, float duration) {
    Transform* t = &transform;
    return Make<float>(
        TweenOwner(transform), [t] { return t->localPosition().x; },
        [t](float x) {
            // Only x is replaced in the current position, so an x tween and a y tween can run on
            // one transform at the same time.
            Vector3 p = t->localPosition();
            p.x = x;
            t->SetLocalPosition(p);
        },
        to, duration);
}

Tween TweenLocalMoveY(Transform& transform, float to, float duration) {
    Transform* t = &transform;
    return Make<float>(
        TweenOwner(transform), [t] { return t->localPosition().y; },
        [t](float y) {
            // Reads the position again at each step for the same reason as the x tween: a stored
            // copy would undo movement on the other axes.
            Vector3 p = t->localPosition();
            p.y = y;
            t->SetLocalPosition(p);
        },
        to, duration);
}

Tween TweenScale(Transform& transform, Vector3 to, float duration) {
    Transform* t = &transform;
    return Make<Vector3>(
        TweenOwner(transform), [t] { return t->localScale(); },
        [t](Vector3 s) { t->SetLocalScale(s); }, to, duration);
}

Sequence NewSequence(TweenOwner owner) {
    // Registered while still empty. It first moves on a later frame, which leaves the rest of this
    // one to fill it before adding is refused.
    auto sequence = std::make_shared<detail::SequenceTimeline>();
    sequence->target = owner.target();
    TweenSystem::Of(owner.scene()).Add(sequence, owner.scene().time());
    return Sequence(std::move(sequence));
}

int Tweens::Kill(Component& target, bool complete) {
    // The key is made from the component pointer, as TweenOwner does, so it matches tweens created
    // with this component as owner.
    return Kill(target.scene(), TweenTarget(&target), complete);
}

int Tweens::Kill(Entity& target, bool complete) {
    // Keys are compared by address, so this reaches tweens whose target is the entity itself, not
    // those owned by one of its components.
    return Kill(target.scene(), TweenTarget(&target), complete);
}

int Tweens::Kill(Scene& scene, TweenTarget target, bool complete) {
    TweenSystem* system = scene.GetSystem<TweenSystem>();
    // An empty target has a null key, for which the system stops nothing and answers 0.
    return system ? system->Kill(target.key(), complete) : 0;
}

int Tweens::KillAll(Scene& scene, bool complete) {
    TweenSystem* system = scene.GetSystem<TweenSystem>();
    return system ? system->KillAll(complete) : 0;
}

int Tweens::ActiveCount(Scene& scene) {
    TweenSystem* system = scene.GetSystem<TweenSystem>();
    return system ? system->ActiveCount() : 0;
}

}  // namespace fp
