#pragma once
// Position, rotation and scale of an entity relative to its parent. World values compose the
// parents' translation, rotation and scale (no shear). Every entity has exactly one.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace fp {

enum class Space { kWorld, kSelf };

class Transform final : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position) {
        localPosition_ = position;
        ++version_;
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation) {
        localRotation_ = rotation.Normalized();
        ++version_;
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) {
        localScale_ = scale;
        ++version_;
    }
    Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    // Euler already gives a unit rotation: no normalising on the hot path of spinning props.
    void SetLocalEulerAngles(Vector3 degrees) {
        localRotation_ = Quaternion::Euler(degrees);
        ++version_;
    }

    // Bumped by every write of the local values and by re-parenting, so a reader that keeps the
    // versions of a transform and its parents knows the world pose is unchanged while they match.
    std::uint32_t version() const { return version_; }

    Vector3 position() const;
    void SetPosition(Vector3 position);
    Quaternion rotation() const;
    void SetRotation(Quaternion rotation);
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // Product of the scales up the hierarchy.
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::Forward(); }
    Vector3 up() const { return rotation() * Vector3::Up(); }
    Vector3 right() const { return rotation() * Vector3::Right(); }
    void SetForward(Vector3 direction) { SetRotation(Quaternion::LookRotation(direction)); }

    // Local point/direction/vector to world and back. Directions ignore scale; vectors do not.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(rotation()) * world; }
    Vector3 TransformVector(Vector3 local) const;
    Vector3 InverseTransformVector(Vector3 world) const;
    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }

    // Turns +Z towards the target with +Y as close to worldUp as possible.
    void LookAt(Vector3 target, Vector3 worldUp = Vector3::Up());
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::Up()) {
        LookAt(target.position(), worldUp);
    }
    void Rotate(Vector3 eulerDegrees, Space space = Space::kSelf);
    void Rotate(Vector3 axis, float degrees, Space space = Space::kSelf);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    void Translate(Vector3 offset, Space space = Space::kSelf);

    // Hierarchy. Re-parenting keeps the world pose unless told otherwise; null makes a root.
    Transform* parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    int childCount() const;
    Transform* GetChild(int index) const;
    // Finds a descendant by name or by a path of names ("Model/Head").
    Transform* Find(const std::string& path) const;
    bool IsChildOf(const Transform& ancestor) const;  // true for itself too
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

private:
    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_ = Quaternion::Identity();
    Vector3 localScale_{1, 1, 1};
    std::uint32_t version_ = 0;
};

}  // namespace fp
