/*
 * Gathers the triangles of many meshes, already moved to world space, and draws them with one
 * indexed call. Add appends to the CPU vectors; Draw uploads them, draws and empties them. Only
 * positions are kept, with no normals, uvs or colours.
 */
#include "engine/render/gl/CasterBatch.h"

#include "engine/render/Mesh.h"
#include "engine/render/gl/SceneShaders.h"
#include "engine/render/gl/VertexLayout.h"

namespace fp::gl {

CasterBatch::CasterBatch() {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // Bound while the vertex array is, so the array remembers it and Draw need not bind it again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    static_assert(sizeof(Vector3) == 3 * sizeof(float));
    DescribeFloatVertices({3});
    glBindVertexArray(0);
}

CasterBatch::~CasterBatch() {
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void CasterBatch::Clear() {
    positions_.clear();
    indices_.clear();
}

void CasterBatch::Add(const Mesh& mesh, const Matrix4x4& model) {
    // With 8 positions already stored, this mesh's index 2 becomes 10.
    const auto base = static_cast<std::uint32_t>(positions_.size());
    for (const Vector3& p : mesh.positions()) positions_.push_back(model.MultiplyPoint3x4(p));
    for (std::uint32_t index : mesh.indices()) indices_.push_back(base + index);
}

int CasterBatch::Draw() {
    if (indices_.empty()) return 0;
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(positions_.size() * sizeof(Vector3)),
                 positions_.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint32_t)), indices_.data(),
                 GL_STREAM_DRAW);
    // The model matrix attribute is not an array here, so its constant value applies.
    for (int column = 0; column < 4; ++column) {
        // A matrix attribute takes four consecutive locations, one per column; column 1 gets (0,
        // 1, 0, 0). The positions are in world space already, so any other matrix would move them
        // twice. These constants are context state, not part of the vertex array, hence set at
        // each draw.
        const auto location = static_cast<GLuint>(shaders::kInstanceModelLocation + column);
        glVertexAttrib4f(location, column == 0 ? 1.0f : 0.0f, column == 1 ? 1.0f : 0.0f,
                         column == 2 ? 1.0f : 0.0f, column == 3 ? 1.0f : 0.0f);
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    const int triangles = static_cast<int>(indices_.size() / 3);
    Clear();
    return triangles;
}

}  // namespace fp::gl
