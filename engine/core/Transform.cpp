/*
 * Works out world poses from local position, rotation and scale by walking up the parents on every
 * call, so no cached world value can go stale. World setters run the other way: they express the
 * request in the parent's space, store it as local values and bump version_. The parent link
 * belongs to the entity, so hierarchy changes go through the entity and its scene.
 */
#include "engine/core/Transform.h"

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace fp {
namespace {
// A scale of 0 has no inverse; answering 0 flattens that axis instead of spreading infinities and
// NaN through the inverse transforms.
float SafeInverse(float v) { return v == 0 ? 0 : 1 / v; }
Vector3 InverseScale(Vector3 s) { return {SafeInverse(s.x), SafeInverse(s.y), SafeInverse(s.z)}; }
}  // namespace

Transform* Transform::parent() const {
    Entity* parentEntity = entity().parent();
    return parentEntity ? &parentEntity->transform() : nullptr;
}

Vector3 Transform::position() const {
    Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 position) {
    Transform* p = parent();
    // Under an unrotated parent at x = 10 with scale 2, world x = 14 is stored as 2, which
    // position() maps back to 14.
    localPosition_ = p ? p->InverseTransformPoint(position) : position;
    ++version_;
}

Quaternion Transform::rotation() const {
    Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion rotation) {
    Transform* p = parent();
    // World rotation is parent * local, so the parent's inverse goes on the left. Normalising
    // keeps rounding from building up over repeated turns.
    localRotation_ = (p ? Quaternion::Inverse(p->rotation()) * rotation : rotation).Normalized();
    ++version_;
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::lossyScale() const {
    Transform* p = parent();
    return p ? Vector3::Scale(p->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, rotate, then move: with scale 2, no rotation and position 1, x = 3 becomes 7. That is
    // in the parent's space, so the parent repeats the step.
    Vector3 inParent = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
    Transform* p = parent();
    return p ? p->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Transform* p = parent();
    // Ancestors are undone first, from the root down, the reverse of TransformPoint; at each level
    // the move comes off before rotation and scale.
    Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
    return Vector3::Scale(InverseScale(localScale_),
                          Quaternion::Inverse(localRotation_) * (inParent - localPosition_));
}

Vector3 Transform::TransformVector(Vector3 local) const {
    Vector3 inParent = localRotation_ * Vector3::Scale(localScale_, local);
    Transform* p = parent();
    return p ? p->TransformVector(inParent) : inParent;
}

Vector3 Transform::InverseTransformVector(Vector3 world) const {
    Transform* p = parent();
    Vector3 inParent = p ? p->InverseTransformVector(world) : world;
    return Vector3::Scale(InverseScale(localScale_), Quaternion::Inverse(localRotation_) * inParent);
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    Transform* p = parent();
    return p ? p->localToWorldMatrix() * local : local;
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
    Vector3 direction = target - position();
    if (direction.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::Rotate(Vector3 eulerDegrees, Space space) {
    Quaternion turn = Quaternion::Euler(eulerDegrees);
    // Multiplied on the right, the turn acts about the object's own axes; on the left, about the
    // world's.
    if (space == Space::kSelf) {
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::Rotate(Vector3 axis, float degrees, Space space) {
    Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    if (space == Space::kSelf) {
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    // With the origin as the point, 90 degrees about +Y carries (0, 0, 1) to (1, 0, 0).
    SetPosition(point + turn * (position() - point));
    SetRotation(turn * rotation());
}

void Transform::Translate(Vector3 offset, Space space) {
    // A self-space offset is rotated but not scaled, so its length is in world units.
    SetPosition(position() + (space == Space::kSelf ? TransformDirection(offset) : offset));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent()) return;
    // IsChildOf also matches the transform itself, so self-parenting is refused too. A cycle would
    // make the walks up the parents endless.
    if (newParent && newParent->IsChildOf(*this)) {
        Log::Error("cannot parent ", entity().name(), " under its own descendant ",
                   newParent->entity().name());
        return;
    }
    // Read before the move, because parent() gives the new parent afterwards.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();
    Scene& scene = entity().scene();
    bool wasActive = entity().activeInHierarchy();
    scene.AdoptEntity(scene.DetachEntity(entity()), newParent ? &newParent->entity() : nullptr);
    // Counts the move even when the local values stay untouched, since the world pose can still
    // change.
    ++version_;
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3::One();
        // World scale 6 under a parent scale of 3 stores 2; an axis the parent scales to 0 stores
        // 0.
        localScale_ = Vector3::Scale(worldScale, InverseScale(parentScale));
    }
    // Moving into or out of an inactive parent can flip the active state; if it did not change,
    // the refresh is skipped.
    if (wasActive != entity().activeInHierarchy()) scene.RefreshHierarchy(entity());
}

Transform& Transform::root() {
    Transform* t = this;
    while (Transform* p = t->parent()) t = p;
    return *t;
}

int Transform::childCount() const { return entity().childCount(); }

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= entity().childCount()) return nullptr;
    return &entity().GetChild(index).transform();
}

Transform* Transform::Find(const std::string& path) const {
    Entity* found = entity().FindChild(path);
    return found ? &found->transform() : nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent()) {
        if (t == &ancestor) return true;
    }
    return false;
}

int Transform::GetSiblingIndex() const {
    Entity& self = entity();
    const auto& list = self.parent() ? self.parent()->children_ : self.scene().roots();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == &self) return static_cast<int>(i);
    }
    return -1;
}

void Transform::SetSiblingIndex(int index) {
    Entity& self = entity();
    auto& list = self.parent() ? self.parent()->children_ : self.scene().roots_;
    int current = GetSiblingIndex();
    if (current < 0) return;
    int last = static_cast<int>(list.size()) - 1;
    int target = index < 0 ? 0 : (index > last ? last : index);
    auto moved = std::move(list[static_cast<std::size_t>(current)]);
    // Moving index 0 of [A, B, C] to 2 leaves [B, C], then inserts at 2 for [B, C, A]. The target
    // was clamped to the old last index, which is the end of the shortened list, so the insert
    // stays in range.
    list.erase(list.begin() + current);
    list.insert(list.begin() + target, std::move(moved));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

}  // namespace fp
