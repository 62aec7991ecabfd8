#pragma once
// The sun's shadow map kept from frame to frame. Casters that stay put are drawn into a cached
// map only when one of them, the sun or the covered volume changes; the casters that move
// (animated bodies, props moved since the last frame) are drawn each frame, as one draw, over a
// copy of it restored only in the tiles they covered the frame before, so a still scene costs
// the rasterizer nothing and the map is ready to sample at once.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/math/Bounds.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/gl/CasterBatch.h"
#include "engine/render/gl/ShadowMap.h"

namespace fp {
class Mesh;
}

namespace fp::gl {

class InstanceBuffer;
class ShaderProgram;
struct GpuMesh;

class SunShadows {
public:
    struct Caster {
        std::shared_ptr<Mesh> mesh;
        const GpuMesh* gpu = nullptr;
        Matrix4x4 model;
        Bounds bounds;                // world
        const void* owner = nullptr;  // the renderer, whose pose tells whether it moved
        Matrix4x4 ownerPose;
        bool animated = false;  // bends every frame whatever its pose
    };
    struct Result {
        bool settledRedrawn = false;
        int drawCalls = 0;
        int triangles = 0;
    };

    // The volume the map must cover this frame: a sphere around `centre`. The last volume is
    // kept while it still holds the sphere and the sun has turned less than kSunTurnDegrees.
    void Aim(int resolution, Vector3 towardsSun, Vector3 centre, float radius);
    // A sphere around the centre that every caster worth drawing touches.
    Bounds reach() const;
    // Draws the frame's map from its casters with `depth`, a program taking uViewProj and
    // instanced model matrices.
    Result Draw(const std::vector<Caster>& casters, ShaderProgram& depth,
                InstanceBuffer& instances);

    // The map to sample this frame and world to its clip space.
    GLuint depthTexture() const;
    const Matrix4x4& lightViewProjection() const { return lightViewProjection_; }
    int resolution() const { return resolution_; }

    // How far the sun may turn before the cached map follows it.
    static constexpr float kSunTurnDegrees = 0.25f;
    // The map covers this much more than asked, so small camera moves keep it.
    static constexpr float kMargin = 1.15f;
    // Side in texels of the tiles the live map is restored by.
    static constexpr int kTileTexels = 64;

private:
    struct Settled {
        std::weak_ptr<Mesh> mesh;
        std::uint64_t version = 0;
        Matrix4x4 model;
    };
    struct TexelRect {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool empty() const { return x1 <= x0 || y1 <= y0; }
    };

    bool SameSettled(const std::vector<const Caster*>& settled) const;
    TexelRect Footprint(const Caster& caster) const;
    // Rows of the tiles the casters' footprints touch, each run of touching tiles one rect.
    std::vector<TexelRect> Covered(const std::vector<const Caster*>& casters) const;
    Result DrawCasters(std::vector<const Caster*> casters, ShaderProgram& depth,
                       InstanceBuffer& instances);
    Result DrawBatched(const std::vector<const Caster*>& casters, ShaderProgram& depth);

    ShadowMap settledMap_;
    ShadowMap liveMap_;  // the settled map with this frame's moving casters over it
    bool liveUsed_ = false;
    bool volumeChanged_ = true;
    bool liveStale_ = true;  // the whole live map differs from the settled one
    std::vector<TexelRect> liveDirty_;  // where moving casters were drawn into the live map
    int resolution_ = 0;
    Vector3 towardsSun_;
    Vector3 centre_;
    float radius_ = 0;
    Matrix4x4 lightViewProjection_;
    std::vector<Settled> settled_;
    std::unordered_map<const void*, Matrix4x4> lastPoses_;
    CasterBatch moving_;
};

}  // namespace fp::gl
