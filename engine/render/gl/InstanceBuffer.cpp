/*
 * Packs each instance as 25 floats, the model matrix and then the 3x3 normal matrix, and feeds
 * them to the shader as attributes that advance once per instance. Add only grows the CPU copy, so
 * an instance can be drawn only after Upload has sent it.
 */
#include "engine/render/gl/InstanceBuffer.h"

#include "engine/render/gl/SceneShaders.h"

namespace fp::gl {

InstanceBuffer::InstanceBuffer() { glGenBuffers(1, &buffer_); }

InstanceBuffer::~InstanceBuffer() { glDeleteBuffers(1, &buffer_); }

int InstanceBuffer::Add(const Matrix4x4& model) {
    const int index = size();
    data_.insert(data_.end(), model.m, model.m + 16);
    // The inverse transpose keeps normals perpendicular to their surface under uneven scale. Its
    // 3x3 part is stored by columns, as the shader's mat3 reads it.
    const Matrix4x4 normal = model.Inverse().Transpose();
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) data_.push_back(normal(row, column));
    }
    return index;
}

void InstanceBuffer::Upload() {
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data_.size() * sizeof(float)),
                 data_.empty() ? nullptr : data_.data(), GL_STREAM_DRAW);
}

void InstanceBuffer::Attach(int first) const {
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    constexpr GLsizei kStride = kFloatsPerInstance * sizeof(float);
    // The run is chosen by shifting the attribute pointers: first = 2 starts at byte 200.
    const std::size_t base = static_cast<std::size_t>(first) * kStride;
    auto attach = [&](int location, int components, int offsetFloats) {
        const auto index = static_cast<GLuint>(location);
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, components, GL_FLOAT, GL_FALSE, kStride,
                              reinterpret_cast<const void*>(base + offsetFloats * sizeof(float)));
        glVertexAttribDivisor(index, 1);
    };
    for (int column = 0; column < 4; ++column) {
        attach(shaders::kInstanceModelLocation + column, 4, column * 4);
    }
    for (int column = 0; column < 3; ++column) {
        attach(shaders::kInstanceNormalLocation + column, 3, 16 + column * 3);
    }
}

}  // namespace fp::gl
