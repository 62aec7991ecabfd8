#pragma once
// Delivers enter/stay/exit of touching pairs to components: those of both colliders' entities
// and of the entities owning their bodies. Callbacks may enable, disable, deactivate or destroy
// anything; pairs ended meanwhile get their exit after the pass and nothing else.
#include <vector>

#include "engine/physics/Contact.h"
#include "engine/physics/ContactTracker.h"

namespace fp::detail {

class CallbackDispatcher {
public:
    // This step's exits, then its enters and stays, then exits of pairs ended during the pass.
    void DispatchStep(ContactTracker& tracker);
    // Exits for pairs a leaving collider ended: now, or after the pass running now.
    void DispatchEnded(std::vector<Pair>& ended);
    bool dispatching() const { return dispatching_; }

private:
    enum class Phase { kEnter, kStay, kExit };
    void Send(const Pair& pair, Phase phase, const ContactPoint* points);
    void SendTrigger(Collider& own, Rigidbody* ownBody, Collider& other, Phase phase);
    void SendContact(Collider& own, Rigidbody* ownBody, Phase phase);
    void DrainPending();

    bool dispatching_ = false;
    std::vector<Pair> pending_;
    Contact contact_;  // reused between calls
};

}  // namespace fp::detail
