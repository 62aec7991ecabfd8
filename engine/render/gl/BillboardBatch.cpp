/*
 * Collects coloured, textured triangles in a CPU vector and streams them to one vertex buffer.
 * Sprite and Streak both reduce to Quad, which adds six vertices; Draw uploads what has gathered,
 * issues one call and empties the vector for the next batch.
 */
#include "engine/render/gl/BillboardBatch.h"

#include "engine/render/gl/VertexLayout.h"

namespace fp::gl {

BillboardBatch::BillboardBatch() {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // The layout below counts floats, 3 + 2 + 4 = 9 per vertex, so padding or a new field in
    // Vertex would shift what the attributes read.
    static_assert(sizeof(Vertex) == 9 * sizeof(float));
    DescribeFloatVertices({3, 2, 4});  // position, uv, colour
    glBindVertexArray(0);
}

BillboardBatch::~BillboardBatch() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void BillboardBatch::Sprite(Vector3 centre, Vector3 right, Vector3 up, float radius, Color c) {
    const Vector3 r = right * radius, u = up * radius;
    Quad(centre - r - u, centre + r - u, centre + r + u, centre - r + u, c);
}

void BillboardBatch::Streak(Vector3 from, Vector3 to, Vector3 side, Color c) {
    Quad(from - side, from + side, to + side, to - side, c);
}

void BillboardBatch::Quad(Vector3 low0, Vector3 low1, Vector3 high1, Vector3 high0, Color c) {
    Add(low0, {0, 0}, c);
    Add(high0, {0, 1}, c);
    Add(high1, {1, 1}, c);
    Add(low0, {0, 0}, c);
    Add(high1, {1, 1}, c);
    Add(low1, {1, 0}, c);
}

int BillboardBatch::Draw() {
    if (vertices_.empty()) return 0;
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    glBindVertexArray(0);
    // Counted before the vector is cleared: one quad is 6 vertices, so 2 triangles.
    const int triangles = static_cast<int>(vertices_.size() / 3);
    vertices_.clear();
    return triangles;
}

}  // namespace fp::gl
