#pragma once
// Meshes on the GPU: one vertex array per mesh, uploaded on first use and again whenever the
// mesh's version changes. Entries of meshes that are gone are freed by Collect().
// Vertex layout (attribute locations): 0 position, 1 normal, 2 uv, 3 colour.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/gl/Gl.h"

namespace fp {
class Mesh;
}

namespace fp::gl {

struct GpuMesh {
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
};

class MeshCache {
public:
    MeshCache() = default;
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    // Null for a null or empty mesh.
    const GpuMesh* Get(const std::shared_ptr<Mesh>& mesh);
    // Frees the GPU copies of meshes nobody holds any more.
    void Collect();
    int size() const { return static_cast<int>(entries_.size()); }
    // Uploads since creation; a mesh drawn every frame without changes uploads once.
    int uploads() const { return uploads_; }

    static constexpr int kFloatsPerVertex = 12;

private:
    struct Entry {
        std::weak_ptr<Mesh> mesh;
        std::uint64_t version = 0;
        GpuMesh gpu;
    };
    void Upload(const Mesh& mesh, GpuMesh& gpu);
    static void Free(GpuMesh& gpu);

    std::unordered_map<const Mesh*, Entry> entries_;
    int uploads_ = 0;
};

// Sets up attributes 0-3 of the bound vertex array for the interleaved layout above.
void DescribeMeshVertexLayout();

}  // namespace fp::gl
