#include "engine/render/gl/BillboardBatch.h"

#include "engine/render/gl/VertexLayout.h"

namespace fp::gl {

BillboardBatch::BillboardBatch() {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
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
    const Vector3 a = centre - r - u, b = centre + r - u, d = centre + r + u, e = centre - r + u;
    Add(a, {0, 0}, c);
    Add(e, {0, 1}, c);
    Add(d, {1, 1}, c);
    Add(a, {0, 0}, c);
    Add(d, {1, 1}, c);
    Add(b, {1, 0}, c);
}

void BillboardBatch::Streak(Vector3 from, Vector3 to, Vector3 side, Color c) {
    const Vector3 a = from - side, b = from + side, d = to + side, e = to - side;
    Add(a, {0, 0}, c);
    Add(e, {0, 1}, c);
    Add(d, {1, 1}, c);
    Add(a, {0, 0}, c);
    Add(d, {1, 1}, c);
    Add(b, {1, 0}, c);
}

int BillboardBatch::Draw() {
    if (vertices_.empty()) return 0;
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    glBindVertexArray(0);
    const int triangles = static_cast<int>(vertices_.size() / 3);
    vertices_.clear();
    return triangles;
}

}  // namespace fp::gl
