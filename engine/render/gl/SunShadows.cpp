#include "engine/render/gl/SunShadows.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/Mesh.h"
#include "engine/render/gl/InstanceBuffer.h"
#include "engine/render/gl/MeshCache.h"
#include "engine/render/gl/ShaderProgram.h"

namespace fp::gl {
namespace {

bool SameMatrix(const Matrix4x4& a, const Matrix4x4& b) {
    return std::memcmp(a.m, b.m, sizeof a.m) == 0;
}

}  // namespace

void SunShadows::Aim(int resolution, Vector3 towardsSun, Vector3 centre, float radius) {
    const float cosTurn = std::cos(kSunTurnDegrees * 3.14159265f / 180.0f);
    const bool keep = resolution == resolution_ &&
                      Vector3::Dot(towardsSun, towardsSun_) >= cosTurn &&
                      Vector3::Distance(centre, centre_) + radius <= radius_;
    volumeChanged_ = !keep;
    if (keep) return;
    resolution_ = resolution;
    towardsSun_ = towardsSun;
    centre_ = centre;
    radius_ = radius * kMargin;
    lightViewProjection_ = ShadowMap::Fit(resolution, towardsSun, centre, radius_);
}

Bounds SunShadows::reach() const {
    return Bounds(centre_, Vector3::One() * (radius_ * 2));
}

GLuint SunShadows::depthTexture() const {
    return liveUsed_ ? liveMap_.depthTexture() : settledMap_.depthTexture();
}

SunShadows::Result SunShadows::Draw(const std::vector<Caster>& casters, ShaderProgram& depth,
                                    InstanceBuffer& instances) {
    // A caster moves when it bends or its pose differs from the last frame's.
    std::vector<const Caster*> settled, moving;
    std::unordered_map<const void*, Matrix4x4> poses;
    for (const Caster& caster : casters) {
        const auto last = lastPoses_.find(caster.owner);
        const bool moved = last != lastPoses_.end() && !SameMatrix(last->second, caster.ownerPose);
        (caster.animated || moved ? moving : settled).push_back(&caster);
        poses.emplace(caster.owner, caster.ownerPose);
    }
    lastPoses_ = std::move(poses);

    Result result;
    if (volumeChanged_ || !SameSettled(settled)) {
        settledMap_.Begin(resolution_, lightViewProjection_, true);
        result = DrawCasters(settled, depth, instances);
        settledMap_.End();
        settled_.clear();
        for (const Caster* caster : settled) {
            settled_.push_back({caster->mesh, caster->mesh->version(), caster->model});
        }
        result.settledRedrawn = true;
        liveStale_ = true;
        volumeChanged_ = false;
    }
    liveUsed_ = !moving.empty();
    if (!liveUsed_) return result;

    // Back to the settled map where it differs, then this frame's moving casters over it.
    const int side = resolution_;
    if (liveStale_ || liveMap_.resolution() != side) {
        liveMap_.CopyFrom(settledMap_, 0, 0, side, side);
    } else {
        liveMap_.CopyFrom(settledMap_, liveDirty_.x0, liveDirty_.y0, liveDirty_.x1, liveDirty_.y1);
    }
    liveStale_ = false;
    liveDirty_ = Footprint(moving);
    liveMap_.Begin(side, lightViewProjection_, false);
    const Result live = DrawCasters(moving, depth, instances);
    liveMap_.End();
    result.drawCalls += live.drawCalls;
    result.triangles += live.triangles;
    return result;
}

bool SunShadows::SameSettled(const std::vector<const Caster*>& settled) const {
    if (settled.size() != settled_.size()) return false;
    for (std::size_t i = 0; i < settled.size(); ++i) {
        const Settled& was = settled_[i];
        const Caster& now = *settled[i];
        // A live weak pointer to the same mesh rules out a new mesh at a freed one's address.
        if (was.mesh.lock() != now.mesh || was.version != now.mesh->version() ||
            !SameMatrix(was.model, now.model)) {
            return false;
        }
    }
    return true;
}

SunShadows::TexelRect SunShadows::Footprint(const std::vector<const Caster*>& casters) const {
    float lo[2] = {1, 1}, hi[2] = {-1, -1};
    for (const Caster* caster : casters) {
        const Vector3 a = caster->bounds.Min(), b = caster->bounds.Max();
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 p{corner & 1 ? b.x : a.x, corner & 2 ? b.y : a.y, corner & 4 ? b.z : a.z};
            const Vector3 clip = lightViewProjection_.MultiplyPoint(p);
            lo[0] = std::min(lo[0], clip.x), hi[0] = std::max(hi[0], clip.x);
            lo[1] = std::min(lo[1], clip.y), hi[1] = std::max(hi[1], clip.y);
        }
    }
    // A few texels of slack for the rasterizer's rounding.
    const auto texel = [&](float ndc, int pad) {
        const int t = static_cast<int>(std::floor((ndc * 0.5f + 0.5f) * resolution_)) + pad;
        return std::clamp(t, 0, resolution_);
    };
    return {texel(lo[0], -2), texel(lo[1], -2), texel(hi[0], 3), texel(hi[1], 3)};
}

SunShadows::Result SunShadows::DrawCasters(std::vector<const Caster*> casters, ShaderProgram& depth,
                                           InstanceBuffer& instances) {
    Result result;
    depth.Use();
    depth.Set("uViewProj", lightViewProjection_);
    // Depth needs no order: each mesh's casters are one draw.
    std::stable_sort(casters.begin(), casters.end(),
                     [](const Caster* a, const Caster* b) { return a->gpu < b->gpu; });
    instances.Clear();
    for (const Caster* caster : casters) instances.Add(caster->model);
    instances.Upload();
    for (std::size_t i = 0; i < casters.size();) {
        std::size_t end = i + 1;
        while (end < casters.size() && casters[end]->gpu == casters[i]->gpu) ++end;
        const GpuMesh& mesh = *casters[i]->gpu;
        const auto count = static_cast<GLsizei>(end - i);
        glBindVertexArray(mesh.vertexArray);
        instances.Attach(static_cast<int>(i));
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, count);
        ++result.drawCalls;
        result.triangles += mesh.indexCount / 3 * count;
        i = end;
    }
    glBindVertexArray(0);
    return result;
}

}  // namespace fp::gl
