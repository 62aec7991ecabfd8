#pragma once
// Per-instance model and normal matrices of one frame's draws, in one stream buffer, so every
// run of the same mesh and material is one instanced draw. Fill it, Upload() once, then
// Attach() a run before drawing it from the bound vertex array.
#include <vector>

#include "engine/core/math/Matrix4x4.h"
#include "engine/render/gl/Gl.h"

namespace fp::gl {

class InstanceBuffer {
public:
    InstanceBuffer();
    ~InstanceBuffer();
    InstanceBuffer(const InstanceBuffer&) = delete;
    InstanceBuffer& operator=(const InstanceBuffer&) = delete;

    void Clear() { data_.clear(); }
    // Answers the instance's index.
    int Add(const Matrix4x4& model);
    int size() const { return static_cast<int>(data_.size() / kFloatsPerInstance); }
    void Upload();
    // Points the instance attributes of the bound vertex array at instances from `first` on.
    void Attach(int first) const;

    static constexpr int kFloatsPerInstance = 16 + 9;

private:
    GLuint buffer_ = 0;
    std::vector<float> data_;
};

}  // namespace fp::gl
