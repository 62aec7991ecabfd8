#pragma once
// What the Simulation keeps per collider and per body next to the Bullet objects, and the small
// conversions its parts share. Internal to engine/physics: only its .cpp files include Bullet.
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/PoseWatch.h"

namespace fp {
class Collider;
class Entity;
class Rigidbody;
class Transform;
}  // namespace fp

namespace fp::detail {

struct BodyEntry;
struct ColliderEntry;

inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline btTransform ToBt(Vector3 p, Quaternion q) { return btTransform(ToBt(q), ToBt(p)); }

// Exact comparison: a transform that was not touched reads back bit for bit.
inline bool Same(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
inline bool Same(Quaternion a, Quaternion b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

inline Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
inline constexpr float kMinimumSize = 1e-4f;

// What a Bullet object's user pointer leads to.
struct ObjectInfo {
    BodyEntry* body = nullptr;          // the body this object is, or moves with
    ColliderEntry* collider = nullptr;  // the collider, when the object holds exactly one
    const void* owner = nullptr;        // objects of one owner never pair
    LayerMask layers = 0;               // layers of the colliders in it
    bool trigger = false;
    bool dynamic = false;
    bool onBody = false;
    bool concave = false;  // terrain or mesh, always static
};

struct ColliderEntry {
    // What every Sync reads, together at the front: most entries need nothing more.
    Collider* collider = nullptr;
    Transform* transform = nullptr;  // the collider's
    BodyEntry* body = nullptr;       // attached body
    Entity* parentSeen = nullptr;
    std::uint64_t builtVersion = 0;
    int layer = 0;
    bool hasShape = false;
    bool trigger = false;
    bool structureDirty = true;
    bool moved = false;  // during Sync: the transform changed since the last one
    bool inWorld = false;
    PoseWatch pose;  // the transforms as the last Sync saw them

    std::uint64_t serial = 0;
    const LayerCollisionMatrix* matrix = nullptr;
    bool concave = false;

    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> mesh;
    std::vector<float> heights;  // the terrain shape reads them in place
    btTransform shapeFrame = btTransform::getIdentity();  // relative to the entity, scaled
    btTransform bodyFrame = btTransform::getIdentity();   // relative to the body's entity
    int childIndex = -1;

    std::unique_ptr<btCollisionObject> object;  // own object: triggers and static solids
    ObjectInfo info;

    Vector3 builtScale;
    Vector3 lastPosition;
    Quaternion lastRotation;

    bool OwnObject() const { return !body || trigger; }
};

struct BodyEntry {
    Rigidbody* rigidbody = nullptr;
    Transform* transform = nullptr;  // the body's
    std::uint64_t serial = 0;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> empty;
    std::vector<ColliderEntry*> solids;  // child i of the compound is solids[i]
    btTransform centerFrame = btTransform::getIdentity();  // centre of mass relative to the entity
    btTransform centerInverse = btTransform::getIdentity();
    ObjectInfo info;
    bool inWorld = false;
    bool dirty = true;
    bool kinematic = false;
    // Asked to sleep before Bullet had the body (or while it is rebuilt): it starts asleep.
    bool sleepRequested = false;

    Vector3 lastPosition;
    Quaternion lastRotation;
    PoseWatch pose;  // the transform as Bullet last took it
    btVector3 velocityBeforeStep{0, 0, 0};
    btVector3 originBeforeStep{0, 0, 0};
    btMatrix3x3 basisBeforeStep = btMatrix3x3::getIdentity();
    bool hasMovePosition = false, hasMoveRotation = false;
    Vector3 movePosition;
    Quaternion moveRotation;
};

inline const ObjectInfo* InfoOf(const btCollisionObject* object) {
    return object ? static_cast<const ObjectInfo*>(object->getUserPointer()) : nullptr;
}

// The collider behind a point on an object; compound children by index.
inline ColliderEntry* Resolve(const ObjectInfo* info, int childIndex) {
    if (!info) return nullptr;
    if (info->collider) return info->collider;
    if (!info->body || info->body->solids.empty()) return nullptr;
    const auto& solids = info->body->solids;
    if (childIndex >= 0 && childIndex < static_cast<int>(solids.size())) return solids[static_cast<std::size_t>(childIndex)];
    return solids.front();
}

// Builds the Bullet shape of a collider at the given scale and its frame in the entity.
void BuildShape(ColliderEntry& e, Vector3 lossyScale);

}  // namespace fp::detail
