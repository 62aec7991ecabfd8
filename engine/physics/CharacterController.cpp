/*
 * Moves an upright capsule by sweeping it through the world in three passes: up, sideways, then
 * down. Each sweep casts spheres along the capsule's core, stops a skin width short of the nearest
 * hit, queues a record of it and may slide the rest of the motion along the surface. The passes
 * share flags_ and pending_, which Move empties first; the queued hits go out to the entity's
 * receivers only once the transform, velocity and grounded state are set. The grounded state one
 * Move leaves behind decides whether the next may climb a step.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Math.h"
#include "engine/physics/Collider.h"

namespace fp {

namespace {
constexpr int kSlideIterations = 4;
// Serves as the shortest distance worth sweeping, the smallest radius, and the rounding slack in
// the height and slope tests.
constexpr float kNegligible = 1e-5f;
constexpr float kEdgeProbeInset = 0.01f;
constexpr float kEdgeProbeHeight = 0.05f;
}  // namespace

unsigned CharacterController::Move(Vector3 motion) {
    const Vector3 start = transform().position();
    flags_ = kCollidedNone;
    pending_.clear();

    const Vector3 horizontal{motion.x, 0, motion.z};
    // Only a grounded walker with some horizontal motion is lifted, so a fall or a straight jump
    // gets no step height.
    const float stepUp = grounded_ && horizontal.SqrMagnitude() > 0 ? stepOffset : 0;
    PassResult down;
    Vector3 end = RunPasses(start, motion, stepUp, down);
    if (stepUp > 0 && down.hitUnwalkable) {
        // The step lifted it onto something too steep or too high: walk without stepping.
        flags_ = kCollidedNone;
        // Hits of the abandoned attempt must go, or receivers would hear of surfaces the final
        // path never met.
        pending_.clear();
        end = RunPasses(start, motion, 0, down);
    }
    grounded_ = down.hitBelow && down.belowWalkable;

    const float dt = scene().time().deltaTime();
    velocity_ = dt > 0 ? (end - start) / dt : Vector3::Zero();
    transform().SetPosition(end);
    Deliver();
    return flags_;
}

Vector3 CharacterController::RunPasses(Vector3 start, Vector3 motion, float stepUp, PassResult& down) {
    // The lift is taken back by the down pass. With a stepUp of 0.3 and motion.y of -0.2, the
    // capsule rises 0.3 and then sweeps down 0.5; with motion.y of 0.1 it rises 0.4 and sweeps
    // down 0.3.
    Vector3 position = Sweep(start, {0, stepUp + std::max(motion.y, 0.0f), 0}, Pass::kUp).position;
    position = Sweep(position, {motion.x, 0, motion.z}, Pass::kSide).position;
    // Only what the step could reach counts as ground to step onto.
    const float groundCeiling = stepUp > 0 ? start.y + stepUp + kNegligible : math::kInfinity;
    down = Sweep(position, {0, -(stepUp + std::max(-motion.y, 0.0f)), 0}, Pass::kDown, groundCeiling);
    return down.position;
}

CharacterController::PassResult CharacterController::Sweep(Vector3 position, Vector3 motion, Pass pass,
                                                          float groundCeiling) {
    PassResult result;
    const float length = motion.Magnitude();
    // Stays that of the whole pass while `remaining` bends along surfaces, so Record can recognise
    // repeated hits on one collider.
    const Vector3 direction = length > 0 ? motion / length : Vector3::Zero();
    Vector3 remaining = motion;
    for (int i = 0; i < kSlideIterations; ++i) {
        const float distance = remaining.Magnitude();
        if (distance < kNegligible) break;
        const Vector3 along = remaining / distance;
        RaycastHit hit;
        // The cast reaches a skin width past the motion, so a surface just beyond its end still
        // keeps its gap. With a distance of 0.1 and a skin of 0.02, a hit at 0.11 allows a travel
        // of 0.09.
        if (!CastCapsule(position, along, distance + skinWidth, hit)) {
            position = position + remaining;
            break;
        }
        const float travel = std::max(0.0f, hit.distance - skinWidth);
        position = position + along * std::min(travel, distance);
        Record(hit, direction, length);
        remaining = along * std::max(0.0f, distance - travel);

        bool walkable = Walkable(hit.normal) || (pass == Pass::kDown && Walkable(SurfaceNormalAt(hit, position)));
        if (pass == Pass::kUp) {
            flags_ |= kCollidedAbove;
            break;
        }
        if (pass == Pass::kDown) {
            flags_ |= kCollidedBelow;
            // A ledge above the ceiling counts as unwalkable however flat it is, which makes Move
            // retry without the step.
            walkable = walkable && hit.point.y <= groundCeiling;
            result.hitBelow = true;
            // Overwritten by each later hit, so the last surface touched decides, while
            // hitUnwalkable stays set once any hit sets it.
            result.belowWalkable = walkable;
            if (!walkable) result.hitUnwalkable = true;
            if (walkable) break;  // standing: no creeping down the slope
        } else {
            flags_ |= walkable ? kCollidedBelow : kCollidedSides;
        }
        // Removes the part of the motion that runs into the surface. For (0.1, 0, 0) against a
        // normal of (-0.6, 0.8, 0) the dot product is -0.06, leaving (0.064, 0.048, 0), which
        // climbs the slope.
        remaining = remaining - hit.normal * Vector3::Dot(remaining, hit.normal);
        // A wall turns the walk sideways; it never lifts the capsule up the wall.
        if (pass == Pass::kSide && !walkable) remaining.y = std::min(remaining.y, 0.0f);
    }
    result.position = position;
    return result;
}

bool CharacterController::CastCapsule(Vector3 position, Vector3 direction, float distance, RaycastHit& hit) {
    PhysicsWorld& world = PhysicsWorld::Of(scene());
    const float r = std::max(radius, kNegligible);
    // A height below two radii gives 0, and the capsule becomes a single sphere. A height of 2
    // with a radius of 0.5 gives 0.5, hence three spheres at -0.5, 0 and 0.5 from the middle.
    const float half = std::max(height * 0.5f - r, 0.0f);
    const Vector3 middle = position + center;
    // Spheres along the capsule's core, no further apart than the radius.
    const int samples = half > 0 ? static_cast<int>(std::ceil(2 * half / r)) + 1 : 1;
    bool found = false;
    for (int i = 0; i < samples; ++i) {
        const float t = samples > 1 ? static_cast<float>(i) / static_cast<float>(samples - 1) : 0.5f;
        const Vector3 origin = middle + Vector3::Up() * math::Lerp(-half, half, t);
        RaycastHit sample;
        // Keeps the nearest hit of all the spheres; on a tie the lower sphere wins, since it is
        // cast first.
        if (world.SphereCast(origin, r, direction, sample, distance, collisionMask) && !IsOwn(sample) &&
            (!found || sample.distance < hit.distance)) {
            hit = sample;
            found = true;
        }
    }
    return found;
}

Vector3 CharacterController::SurfaceNormalAt(const RaycastHit& hit, Vector3 position) {
    // A sphere on a ledge's edge touches it at a slant; the ledge's top lies just beyond.
    Vector3 outwards = hit.point - (position + center);
    outwards.y = 0;
    // Starts 0.05 above the hit and 0.01 further out from the capsule's axis; the ray is 0.1 long,
    // so it finds a top within 0.05 above or below the hit point. Otherwise the cast's own normal
    // stands.
    const Vector3 origin = hit.point + outwards.Normalized() * kEdgeProbeInset + Vector3::Up() * kEdgeProbeHeight;
    RaycastHit ground;
    if (PhysicsWorld::Of(scene()).Raycast(origin, Vector3::Down(), ground, 2 * kEdgeProbeHeight, collisionMask) &&
        !IsOwn(ground)) {
        return ground.normal;
    }
    return hit.normal;
}

bool CharacterController::IsOwn(const RaycastHit& hit) const {
    const Entity* other = hit.entity.Get();
    return other != nullptr && other->transform().IsChildOf(transform());
}

bool CharacterController::Walkable(Vector3 normal) const {
    // The y of a unit normal is the cosine of the slope's angle: a limit of 45 degrees needs about
    // 0.707. The slack keeps a slope right at the limit walkable.
    return normal.y >= std::cos(slopeLimit * math::kDeg2Rad) - kNegligible;
}

void CharacterController::Record(const RaycastHit& hit, Vector3 direction, float length) {
    // One record per collider and pass direction: sliding along a wall reports it once, but a
    // collider met in both the side and the down pass is reported twice.
    for (const ControllerHit& seen : pending_) {
        if (seen.collider == hit.collider && seen.moveDirection == direction) return;
    }
    ControllerHit record;
    record.controller = this;
    record.collider = hit.collider;
    record.entity = hit.entity;
    record.rigidbody = hit.rigidbody;
    record.point = hit.point;
    record.normal = hit.normal;
    record.moveDirection = direction;
    record.moveLength = length;
    pending_.push_back(record);
}

void CharacterController::Deliver() {
    // Taken out of the member first, so a receiver that calls Move can refill pending_ without
    // disturbing this loop.
    const std::vector<ControllerHit> hits = std::move(pending_);
    pending_.clear();
    for (const ControllerHit& hit : hits) {
        // A snapshot: receivers may add or remove components while they hear of a hit.
        std::vector<Ref<Component>> receivers;
        for (const auto& component : entity().components()) {
            if (dynamic_cast<ControllerHitReceiver*>(component.get()) != nullptr) {
                receivers.emplace_back(component.get());
            }
        }
        for (const Ref<Component>& ref : receivers) {
            Component* component = ref.Get();
            // An earlier receiver may have destroyed or disabled this one since the snapshot was
            // taken.
            if (component == nullptr || !component->isActiveAndEnabled()) continue;
            dynamic_cast<ControllerHitReceiver*>(component)->OnControllerColliderHit(hit);
        }
    }
}

}  // namespace fp
