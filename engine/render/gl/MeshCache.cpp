/*
 * Keeps one GPU copy per mesh, keyed by the mesh's address. Get checks that the entry still
 * belongs to that mesh, then uploads when the versions differ; Collect and the destructor give the
 * GL objects back through Free. Since these make GL calls, the context must be current, for the
 * destructor too.
 */
#include "engine/render/gl/MeshCache.h"

#include "engine/render/gl/VertexLayout.h"

#include <vector>

#include "engine/render/Mesh.h"

namespace fp::gl {

MeshCache::~MeshCache() {
    for (auto& [key, entry] : entries_) Free(entry.gpu);
}

void DescribeMeshVertexLayout() {
    static_assert(MeshCache::kFloatsPerVertex == 12);
    DescribeFloatVertices({3, 3, 2, 4});  // position, normal, uv, colour
}

const GpuMesh* MeshCache::Get(const std::shared_ptr<Mesh>& mesh) {
    if (!mesh || mesh->triangleCount() == 0) return nullptr;
    Entry& entry = entries_[mesh.get()];
    // Same address but another mesh (the old one died): treat as new.
    if (entry.mesh.lock() != mesh) {
        entry.mesh = mesh;
        // Zero forces the upload below, which counts on a drawn mesh's version not being 0. The
        // old GL objects stay in the entry and are refilled.
        entry.version = 0;
    }
    if (entry.version != mesh->version()) {
        Upload(*mesh, entry.gpu);
        entry.version = mesh->version();
    }
    // Map elements do not move on a rehash, so this pointer stays good until Collect erases the
    // entry.
    return &entry.gpu;
}

void MeshCache::Collect() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.mesh.expired()) {
            Free(it->second.gpu);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void MeshCache::Upload(const Mesh& mesh, GpuMesh& gpu) {
    ++uploads_;
    const auto& positions = mesh.positions();
    const auto& normals = mesh.normals();
    const auto& uvs = mesh.uvs();
    const auto& colors = mesh.colors();
    const std::size_t count = positions.size();
    std::vector<float> data;
    data.reserve(count * kFloatsPerVertex);
    for (std::size_t i = 0; i < count; ++i) {
        const Vector3 p = positions[i];
        // Positions set the vertex count; a shorter stream is filled up with an upward normal,
        // zero uv or white.
        const Vector3 n = i < normals.size() ? normals[i] : Vector3{0, 1, 0};
        const Vector2 uv = i < uvs.size() ? uvs[i] : Vector2{0, 0};
        const Color c = i < colors.size() ? colors[i] : Color::White();
        data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, c.r, c.g, c.b, c.a});
    }
    if (gpu.vertexArray == 0) {
        glGenVertexArrays(1, &gpu.vertexArray);
        glGenBuffers(1, &gpu.vertexBuffer);
        glGenBuffers(1, &gpu.indexBuffer);
    }
    glBindVertexArray(gpu.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)),
                 data.data(), GL_STATIC_DRAW);
    DescribeMeshVertexLayout();
    // The index buffer binding is recorded in the vertex array, so it has to happen while that
    // array is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    const auto& indices = mesh.indices();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    gpu.indexCount = static_cast<GLsizei>(indices.size());
    glBindVertexArray(0);
}

void MeshCache::Free(GpuMesh& gpu) {
    if (gpu.vertexArray == 0) return;
    glDeleteVertexArrays(1, &gpu.vertexArray);
    glDeleteBuffers(1, &gpu.vertexBuffer);
    glDeleteBuffers(1, &gpu.indexBuffer);
    // Zeroed names make a second Free do nothing.
    gpu = GpuMesh{};
}

}  // namespace fp::gl
