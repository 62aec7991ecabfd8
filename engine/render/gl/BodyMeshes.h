#pragma once
// Each animated body of a frame as one mesh: its parts placed where their bones are, on the CPU,
// so a body is one draw per material pass instead of one per part. A software rasterizer pays
// more for a draw call than for placing a body's few hundred vertices. The meshes are in world
// space and last until the next BeginFrame().
#include <deque>
#include <vector>

#include "engine/render/gl/MeshCache.h"

namespace fp {
class SkinnedBodyRenderer;
}

namespace fp::gl {

class BodyMeshes {
public:
    BodyMeshes() = default;
    ~BodyMeshes();
    BodyMeshes(const BodyMeshes&) = delete;
    BodyMeshes& operator=(const BodyMeshes&) = delete;

    void BeginFrame() { used_ = 0; }
    // Null when no part with a live bone has triangles.
    const GpuMesh* Merge(const SkinnedBodyRenderer& body);

private:
    std::deque<GpuMesh> slots_;  // the first used_ hold this frame's bodies; growing moves none
    std::size_t used_ = 0;
    std::vector<float> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace fp::gl
