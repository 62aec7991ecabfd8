/*
 * Gives scene props their reactions: a sound on the player's touch, a ragdoll switch, numbered
 * names, and bodies that sleep until hit. The last keeps the most state: enabling records the
 * resting poses, a contact wakes the bodies and may start a routine that watches the camera, and
 * the reset restores those poses and arms the prop for the next contact.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/environment/NameAppendIndex.h"
#include "game/environment/PlaySoundOnHit.h"
#include "game/environment/RagdollSwitcher.h"
#include "game/environment/WakeOnTouch.h"

namespace fp {

void PlaySoundOnHit::OnContactEnter(const Contact& contact) {
    if (!contact.entity || !contact.entity->CompareTag("Player")) return;
    if (auto* source = GetComponent<AudioSource>()) source->Play();
}

void RagdollSwitcher::EnableRagdoll(bool enable) {
    for (Collider* collider : entity().GetComponentsInChildren<Collider>(true)) {
        collider->SetEnabled(enable);
    }
    for (Rigidbody* body : entity().GetComponentsInChildren<Rigidbody>(true)) {
        body->SetIsKinematic(!enable);
    }
}

void NameAppendIndex::OnStart() {
    Entity* parent = entity().parent();
    // Without a parent there are no siblings to number.
    if (parent) {
        const std::string& own = entity().name();
        int count = 0;
        for (int i = 0; i < parent->childCount(); ++i) {
            // Matching is by substring, so siblings already numbered still count: a new "Log"
            // beside "Log 1" and "Log 2" counts 3 and becomes "Log 3".
            if (parent->GetChild(i).name().find(own) != std::string::npos) ++count;
        }
        entity().SetName(own + " " + std::to_string(count));
    }
    scene().Destroy(*this);
}

std::vector<Rigidbody*> WakeOnTouch::Bodies() const {
    if (activateChildren) return entity().GetComponentsInChildren<Rigidbody>(true);
    std::vector<Rigidbody*> own;
    if (auto* body = GetComponent<Rigidbody>()) own.push_back(body);
    return own;
}

void WakeOnTouch::OnEnable() {
    activated = false;
    for (Rigidbody* body : Bodies()) body->Sleep();
    // Taken anew on each enable, so the resting place is wherever the prop stands at that moment.
    originalPosition = transform().position();
    originalRotation = transform().rotation();
    pieces_.clear();
    for (Rigidbody* body : Bodies()) {
        Transform& piece = body->transform();
        // The prop's own pose is already kept in originalPosition and originalRotation.
        if (&piece == &transform()) continue;
        pieces_.push_back({Ref<Transform>(piece), piece.position(), piece.rotation()});
    }
}

void WakeOnTouch::OnContactEnter(const Contact& contact) {
    // Once activated, further contacts are ignored until a reset or the next enable clears the
    // flag.
    if (!isActiveAndEnabled() || activated || !contact.entity) return;
    const Vector3 from = contact.entity->transform().position();
    if (contact.entity->CompareTag("Player")) {
        Wake(from, true);
    } else if (contact.relativeSpeed() >= minForce) {
        Wake(from, false);
    }
}

void WakeOnTouch::Wake(Vector3 from, bool addForce) {
    if (auto* body = GetComponent<Rigidbody>()) {
        body->SetIsKinematic(false);
        body->SetUseGravity(true);
        body->WakeUp();
        if (addForce) {
            // Adding up before normalizing lifts the push. With the player one unit to the side at
            // equal height, the direction is 45 degrees upward, about 0.71 each way, so a power of
            // 10 gives roughly 7.1 sideways and 7.1 up.
            const Vector3 away = (transform().position() - from + Vector3::Up()).Normalized();
            body->AddForce(away * playerPushPower, ForceMode::kImpulse);
            body->AddTorque(Vector3::Left() * playerTorquePower, ForceMode::kImpulse);
        }
    }
    if (activateChildren) {
        for (Rigidbody* body : Bodies()) {
            body->SetIsKinematic(false);
            body->SetUseGravity(true);
            body->WakeUp();
        }
    }
    activated = true;
    if (resetPlacement) StartRoutine(ResetIfAllowed());
}

Routine WakeOnTouch::ResetIfAllowed() {
    co_await WaitSeconds(resetUpdateStart);
    while (true) {
        // Looked up on every check, as the main camera may change while the prop lies about.
        // Without one the watch ends and the prop stays where it is.
        Camera* camera = Camera::Main(scene());
        if (!camera) co_return;
        const Vector3 d = transform().position() - camera->transform().position();
        bool behind = false;
        if (resetHeading >= -1 && d.SqrMagnitude() > 0) {
            behind = Vector3::Dot(d.Normalized(), camera->transform().forward()) <= resetHeading;
        }
        // Distance is measured from where the prop lies now, not from its resting place. Comparing
        // squares avoids a root: 900 is 30 units squared, and exactly 30 already resets.
        if (d.SqrMagnitude() >= resetDistanceSq || behind) {
            DoResetPlacement();
            co_return;
        }
        co_await WaitSeconds(resetUpdateInterval);
    }
}

void WakeOnTouch::DoResetPlacement() {
    // The prop goes back before its pieces, since moving a parent carries its children along and
    // would shift pieces already placed.
    transform().SetPositionAndRotation(originalPosition, originalRotation);
    // The pieces come back with it; left where they fell they would hang off a prop at rest.
    std::vector<Rigidbody*> bodies = Bodies();
    if (auto* own = GetComponent<Rigidbody>(); own && bodies.empty()) bodies.push_back(own);
    for (Rigidbody* body : bodies) {
        // Speed left over from the fall would otherwise carry the prop off its resting place
        // again.
        body->SetVelocity({0, 0, 0});
        body->SetAngularVelocity({0, 0, 0});
        body->SetIsKinematic(false);
        // Put back weightless, the next slow nudge would float it away.
        body->SetUseGravity(true);
    }
    for (auto& [piece, position, rotation] : pieces_) {
        if (piece) piece->SetPositionAndRotation(position, rotation);
    }
    // Lets the next contact wake the prop and, with resetPlacement, start a new watch.
    activated = false;
    for (Rigidbody* body : bodies) body->Sleep();
}

}  // namespace fp
