#pragma once
// The electric arc: a jagged blue-white bolt from the caster's throw point forward along the
// caster's heading, shooting out as the spell travels and then held at `reach`. It ends on the
// first thing in its way (or drops to the ground) and strikes there: a flash on the light, a
// short bolt from the engine kit's lightning strike, sparks and a crackle. The path is redrawn
// many times a second, so the bolt flickers. It goes with its entity.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector3.h"

namespace fp {
class LightningStrike;
class Mesh;
class MeshFilter;
class Transform;
}  // namespace fp

namespace fp::content {

class ArcBolt : public Component {
public:
    float reach = 9;               // world units: the spell's own reach
    float redrawInterval = 0.05f;  // seconds between new bolt paths
    float strikeInterval = 0.12f;  // seconds between strikes at the end
    float coreWidth = 0.09f;       // half-widths, world units
    float glowWidth = 0.35f;
    int segments = 14;
    float jitter = 0.45f;         // sideways wander, world units
    Ref<LightningStrike> strike;  // strikes where the arc ends; its light flashes there
    Ref<Transform> end;           // moved to where the arc ends (the light, the sparks)
    Ref<MeshFilter> ribbons;      // gets the arc's ribbons each frame

    // Where the arc runs this frame, world space.
    Vector3 start() const { return start_; }
    Vector3 finish() const { return finish_; }

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void Place();
    void Redraw();
    void RebuildMesh();

    std::shared_ptr<Mesh> mesh_;
    std::vector<std::vector<Vector3>> paths_;  // the main bolt first, then its forks
    std::vector<float> strengths_;
    Vector3 offset_;  // the throw point in the caster's frame
    bool hasOffset_ = false;
    Vector3 start_, finish_;
    float sinceRedraw_ = 1e9f;
    float sinceStrike_ = 1e9f;
};

}  // namespace fp::content
