#pragma once
// Shadow casters that move every frame (the parts of animated bodies), placed in world space on
// the CPU and drawn into the depth map as one draw: a herd of bodies is hundreds of small part
// meshes, and a software rasterizer pays more per draw call than for placing their vertices.
#include <cstdint>
#include <vector>

#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/gl/Gl.h"

namespace fp {
class Mesh;
}

namespace fp::gl {

class CasterBatch {
public:
    CasterBatch();
    ~CasterBatch();
    CasterBatch(const CasterBatch&) = delete;
    CasterBatch& operator=(const CasterBatch&) = delete;

    void Clear();
    void Add(const Mesh& mesh, const Matrix4x4& model);
    // Draws what was added with the bound depth program, whose instanced model matrix it sets
    // to the identity; answers the triangles drawn.
    int Draw();

private:
    std::vector<Vector3> positions_;
    std::vector<std::uint32_t> indices_;
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
};

}  // namespace fp::gl
