#pragma once
// The electric arc: short jagged bolts that strike the ground just ahead of the entity many
// times a second, drawn as crossed glowing ribbons, with the strikes' blue flash on a point light
// and a crackle per strike. The bolts come from the engine kit's lightning strike, scaled down.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace fp {
class LightningStrike;
class Mesh;
class MeshFilter;
}  // namespace fp

namespace fp::content {

class ArcBolt : public Component {
public:
    float strikeInterval = 0.04f;  // seconds between strikes
    float reach = 0.7f;            // how far around the entity a strike lands, world units
    float ribbonWidth = 0.12f;     // world units
    Ref<LightningStrike> strike;   // makes the bolts
    Ref<MeshFilter> ribbons;       // gets the bolts' ribbons each frame

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void RebuildMesh();

    std::shared_ptr<Mesh> mesh_;
    float sinceStrike_ = 0;
};

}  // namespace fp::content
