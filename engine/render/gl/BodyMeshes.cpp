/*
 * Bakes a body's parts into one world-space mesh. Merge fills two scratch vectors, then uploads
 * them into the next free slot. BeginFrame resets only the slot counter, so the GL objects are
 * reused from frame to frame until the destructor deletes them, and a slot's contents are
 * overwritten once its turn comes again.
 */
#include "engine/render/gl/BodyMeshes.h"

#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedBodyRenderer.h"

namespace fp::gl {

BodyMeshes::~BodyMeshes() {
    for (GpuMesh& gpu : slots_) {
        glDeleteVertexArrays(1, &gpu.vertexArray);
        glDeleteBuffers(1, &gpu.vertexBuffer);
        glDeleteBuffers(1, &gpu.indexBuffer);
    }
}

const GpuMesh* BodyMeshes::Merge(const SkinnedBodyRenderer& body) {
    vertices_.clear();
    indices_.clear();
    for (const auto& part : body.parts()) {
        if (!part.bone || !part.mesh || part.mesh->triangleCount() == 0) continue;
        const Mesh& mesh = *part.mesh;
        const Matrix4x4 model = part.bone->localToWorldMatrix();
        // The inverse transpose keeps normals perpendicular to their surface when a bone is scaled
        // unevenly.
        const Matrix4x4 normalMatrix = model.Inverse().Transpose();
        // Counts vertices, not floats: if earlier parts added 24 vertices, this part's index 0
        // becomes 24.
        const auto base = static_cast<std::uint32_t>(vertices_.size() / MeshCache::kFloatsPerVertex);
        const auto& positions = mesh.positions();
        const auto& normals = mesh.normals();
        const auto& uvs = mesh.uvs();
        const auto& colors = mesh.colors();
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const Vector3 p = model.MultiplyPoint3x4(positions[i]);
            const Vector3 n = normalMatrix.MultiplyVector(i < normals.size() ? normals[i] : Vector3{0, 1, 0});
            const Vector2 uv = i < uvs.size() ? uvs[i] : Vector2{0, 0};
            const Color c = i < colors.size() ? colors[i] : Color::White();
            vertices_.insert(vertices_.end(),
                             {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, c.r, c.g, c.b, c.a});
        }
        for (std::uint32_t index : mesh.indices()) indices_.push_back(base + index);
    }
    // Leaves before a slot is taken, so a body without triangles uses none.
    if (indices_.empty()) return nullptr;
    if (used_ == slots_.size()) {
        GpuMesh gpu;
        glGenVertexArrays(1, &gpu.vertexArray);
        glGenBuffers(1, &gpu.vertexBuffer);
        glGenBuffers(1, &gpu.indexBuffer);
        glBindVertexArray(gpu.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
        DescribeMeshVertexLayout();
        // The vertex array records this binding, which is why the index upload below needs only
        // the vertex array bound.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
        glBindVertexArray(0);
        slots_.push_back(gpu);
    }
    GpuMesh& gpu = slots_[used_++];
    glBindVertexArray(gpu.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)),
                 vertices_.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint32_t)), indices_.data(),
                 GL_STREAM_DRAW);
    glBindVertexArray(0);
    gpu.indexCount = static_cast<GLsizei>(indices_.size());
    return &gpu;
}

}  // namespace fp::gl
