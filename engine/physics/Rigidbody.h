#pragma once
// Puts an entity (and the colliders on it and below it) under the physics simulation. A dynamic
// body is moved by gravity, forces and contacts and writes its pose back to the transform after
// each step; a kinematic body follows its transform (or MovePosition/MoveRotation) and pushes
// dynamic bodies without being pushed. Setting the transform of a dynamic body teleports it.
// Mass properties come from the colliders: the centre of mass is their volume-weighted centre.
// Angles are in degrees, angular velocities in radians per second, all vectors in world space.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace fp {

class PhysicsWorld;
namespace detail {
struct BodyEntry;
class Simulation;
}

// Axes a body may not move along or turn about (world axes).
enum class RigidbodyConstraints : std::uint32_t {
    kNone = 0,
    kFreezePositionX = 1u << 1,
    kFreezePositionY = 1u << 2,
    kFreezePositionZ = 1u << 3,
    kFreezeRotationX = 1u << 4,
    kFreezeRotationY = 1u << 5,
    kFreezeRotationZ = 1u << 6,
    kFreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
    kFreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
    kFreezeAll = kFreezePosition | kFreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
    return static_cast<RigidbodyConstraints>(~static_cast<std::uint32_t>(a) & 0x7eu);
}
constexpr bool HasAny(RigidbodyConstraints set, RigidbodyConstraints flags) {
    return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(flags)) != 0;
}

// How AddForce/AddTorque treat their argument: a force over the step (scaled by 1/mass), an
// instant impulse (scaled by 1/mass), an instant velocity change, or an acceleration over the
// step (independent of mass).
enum class ForceMode { kForce, kImpulse, kVelocityChange, kAcceleration };

class Rigidbody final : public Component {
public:
    float mass() const { return mass_; }
    void SetMass(float mass);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    // Linear drag: speed falls by drag * dt of itself per second; angular drag likewise.
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);

    Vector3 velocity() const;
    void SetVelocity(Vector3 velocity);
    Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 radiansPerSecond);

    void AddForce(Vector3 force, ForceMode mode = ForceMode::kForce);
    // `force` in the body's own space.
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::kForce);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::kForce);
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::kForce);
    void AddForceAtPosition(Vector3 force, Vector3 worldPosition, ForceMode mode = ForceMode::kForce);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    // Pose of the body's entity as the simulation has it.
    Vector3 position() const;
    Quaternion rotation() const;
    // Teleports the body (and its transform).
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    // Kinematic bodies travel there during the next step, pushing what is in the way; dynamic
    // bodies are placed there before it.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    Vector3 worldCenterOfMass() const;
    // Principal moments of inertia (kg m^2) about the centre of mass.
    Vector3 inertiaTensor() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class detail::Simulation;

    float mass_ = 1.0f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::kNone;
    // Kept while the body is not in a world (disabled, or not enabled yet).
    Vector3 velocity_;
    Vector3 angularVelocity_;

    PhysicsWorld* world_ = nullptr;
    detail::BodyEntry* entry_ = nullptr;
};

}  // namespace fp
