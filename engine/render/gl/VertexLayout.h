#pragma once
// Describes interleaved float vertices to the bound vertex array: attribute i takes
// `components[i]` floats, packed one after the other.
#include <initializer_list>

#include "engine/render/gl/Gl.h"

namespace fp::gl {

inline void DescribeFloatVertices(std::initializer_list<int> components) {
    int stride = 0;
    for (int count : components) stride += count;
    int offset = 0;
    GLuint attribute = 0;
    for (int count : components) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, count, GL_FLOAT, GL_FALSE,
                              static_cast<GLsizei>(stride * sizeof(float)),
                              reinterpret_cast<const void*>(offset * sizeof(float)));
        offset += count;
        ++attribute;
    }
}

}  // namespace fp::gl
