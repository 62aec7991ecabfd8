#pragma once
// Draws the bolts of a lightning strike as glowing ribbons: a wide pale-blue glow under a thin
// white core, each as two crossed ribbons so a bolt reads from any side, fading with the bolt.
// Its entity should stay at the origin unrotated: the bolts are in world space.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace fp {
class LightningStrike;
class Mesh;
class MeshFilter;
}  // namespace fp

namespace fp::content {

class StormBolts : public Component {
public:
    Ref<LightningStrike> lightning;
    Ref<MeshFilter> ribbons;
    float coreWidth = 0.35f;  // half-widths, world units
    float glowWidth = 1.6f;

protected:
    void OnLateFrame() override;

private:
    std::shared_ptr<Mesh> mesh_;
    bool drawn_ = false;  // whether the mesh holds ribbons now
};

}  // namespace fp::content
