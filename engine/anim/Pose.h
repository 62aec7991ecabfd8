#pragma once
// The local position, rotation and scale that an animation gives to parts of a model, by part
// path below the animator's entity ("Model/LegFL"). A channel a clip does not animate is absent
// and leaves the transform's own value alone.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace fp {

struct PartPose {
    std::string path;
    std::optional<Vector3> position;
    std::optional<Quaternion> rotation;
    std::optional<Vector3> scale;
};

class Pose {
public:
    void Clear() { parts_.clear(); }
    bool Empty() const { return parts_.empty(); }
    // The part with that path, added when missing.
    PartPose& Part(const std::string& path);
    const PartPose* Find(const std::string& path) const;
    const std::vector<PartPose>& parts() const { return parts_; }

    // Moves this pose towards `over` by `weight` (1 takes `over`). A channel only one of the two
    // poses has keeps that pose's value: there is nothing to blend it with.
    void BlendIn(const Pose& over, float weight);

private:
    std::vector<PartPose> parts_;
};

}  // namespace fp
