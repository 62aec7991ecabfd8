#include "engine/physics/CallbackDispatcher.h"

#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace fp::detail {

namespace {

bool BeingDestroyed(const Entity& entity) {
    for (const Entity* e = &entity; e; e = e->parent()) {
        if (e->IsDestroyRequested()) return true;
    }
    return false;
}

// Calls `call` on every receiving component of one entity. Components only leave an entity at
// the end of the frame, so indices stay valid; those added meanwhile wait for the next call.
template <typename Call>
void ForEachReceiver(Entity& entity, const Call& call) {
    if (!entity.activeInHierarchy() || BeingDestroyed(entity)) return;
    const auto& components = entity.components();
    const std::size_t count = components.size();
    for (std::size_t i = 1; i < count; ++i) {  // [0] is the transform
        Component* c = components[i].get();
        if (c->isActiveAndEnabled() && !c->IsDestroyRequested()) call(*c);
    }
}

// The collider's entity, then the body's entity when the collider sits below it.
template <typename Call>
void ForEachSide(Collider& own, Rigidbody* ownBody, const Call& call) {
    Entity& entity = own.entity();
    ForEachReceiver(entity, call);
    if (ownBody && &ownBody->entity() != &entity) ForEachReceiver(ownBody->entity(), call);
}

}  // namespace

void CallbackDispatcher::DispatchStep(ContactTracker& tracker) {
    dispatching_ = true;
    // Indices, not iterators: nothing is erased until Compact, but vectors may grow meanwhile.
    auto& exited = tracker.exited();
    for (std::size_t i = 0; i < exited.size(); ++i) Send(exited[i], Phase::kExit, nullptr);
    auto& pairs = tracker.pairs();
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (pairs[i].ended) continue;
        Send(pairs[i], pairs[i].entered ? Phase::kEnter : Phase::kStay,
             tracker.points().data() + pairs[i].firstPoint);
    }
    DrainPending();
    dispatching_ = false;
    tracker.ClearExited();
    tracker.Compact();
}

void CallbackDispatcher::DispatchEnded(std::vector<Pair>& ended) {
    for (Pair& pair : ended) pending_.push_back(std::move(pair));
    ended.clear();
    if (dispatching_) return;
    dispatching_ = true;
    DrainPending();
    dispatching_ = false;
}

void CallbackDispatcher::DrainPending() {
    // Exits may end more pairs; those join the queue and run here too.
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        Pair pair = pending_[i];
        Send(pair, Phase::kExit, nullptr);
    }
    pending_.clear();
}

void CallbackDispatcher::Send(const Pair& pair, Phase phase, const ContactPoint* points) {
    Collider* a = pair.a.Get();
    Collider* b = pair.b.Get();
    if (!a || !b) return;
    Rigidbody* bodyA = pair.bodyA.Get();
    Rigidbody* bodyB = pair.bodyB.Get();
    if (pair.key.trigger) {
        SendTrigger(*a, bodyA, *b, phase);
        // A callback on the first side may have ended the pair; the second side then gets its exit
        // from the queue instead.
        if (phase != Phase::kExit && pair.ended) return;
        SendTrigger(*b, bodyB, *a, phase);
        return;
    }
    contact_.points.clear();
    if (points) contact_.points.assign(points, points + pair.pointCount);
    contact_.collider = pair.b;
    contact_.entity = &b->entity();
    contact_.rigidbody = pair.bodyB;
    contact_.thisCollider = pair.a;
    contact_.relativeVelocity = pair.relativeVelocity;
    SendContact(*a, bodyA, phase);
    if (phase != Phase::kExit && pair.ended) return;
    for (ContactPoint& p : contact_.points) p.normal = -p.normal;
    contact_.collider = pair.a;
    contact_.entity = &a->entity();
    contact_.rigidbody = pair.bodyA;
    contact_.thisCollider = pair.b;
    contact_.relativeVelocity = -pair.relativeVelocity;
    SendContact(*b, bodyB, phase);
}

void CallbackDispatcher::SendTrigger(Collider& own, Rigidbody* ownBody, Collider& other, Phase phase) {
    ForEachSide(own, ownBody, [&](Component& c) {
        switch (phase) {
            case Phase::kEnter: c.OnTriggerEnter(own, other); break;
            case Phase::kStay: c.OnTriggerStay(own, other); break;
            case Phase::kExit: c.OnTriggerExit(own, other); break;
        }
    });
}

void CallbackDispatcher::SendContact(Collider& own, Rigidbody* ownBody, Phase phase) {
    ForEachSide(own, ownBody, [&](Component& c) {
        switch (phase) {
            case Phase::kEnter: c.OnContactEnter(contact_); break;
            case Phase::kStay: c.OnContactStay(contact_); break;
            case Phase::kExit: c.OnContactExit(contact_); break;
        }
    });
}

}  // namespace fp::detail
