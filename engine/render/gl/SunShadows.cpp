/*
 * Keeps the sun's depth in two maps so that still casters are not redrawn every frame. Aim decides
 * whether the shadow volume can stay. Draw then splits the casters into settled and moving,
 * redraws the settled map only when the volume or the settled set changed, and, if something
 * moves, restores the live map from it and draws the movers on top. The texture to sample depends
 * on the last Draw, so a frame goes Aim, Draw, depthTexture.
 */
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

// Compares bits, so 0 and -0 differ; the cost is at most a needless redraw.
bool SameMatrix(const Matrix4x4& a, const Matrix4x4& b) {
    return std::memcmp(a.m, b.m, sizeof a.m) == 0;
}

}  // namespace

void SunShadows::Aim(int resolution, Vector3 towardsSun, Vector3 centre, float radius) {
    const float cosTurn = std::cos(kSunTurnDegrees * 3.14159265f / 180.0f);
    // The old volume stays while the sun has turned little and the new sphere lies wholly inside
    // the old one: with a kept radius of 60 and 50 needed, the centre may drift by 10.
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
        // A caster without a pose from the last frame counts as settled. Starting or stopping
        // changes the settled list, so either one redraws the settled map.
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
        // The live map was copied from the old settled depth, so restoring only its dirty tiles
        // would no longer be enough.
        liveStale_ = true;
        volumeChanged_ = false;
    }
    // With nothing moving the settled map is sampled directly. liveDirty_ is kept on purpose: the
    // live map still holds those movers, and they must be wiped when it is next used.
    liveUsed_ = !moving.empty();
    if (!liveUsed_) return result;

    // Back to the settled map where it differs, then this frame's moving casters over it.
    const int side = resolution_;
    if (liveStale_ || liveMap_.resolution() != side) {
        liveMap_.CopyFrom(settledMap_, 0, 0, side, side);
    } else {
        for (const TexelRect& r : liveDirty_) liveMap_.CopyFrom(settledMap_, r.x0, r.y0, r.x1, r.y1);
    }
    liveStale_ = false;
    // Replaced only after the restore above, which needed the rectangles of the previous movers.
    liveDirty_ = Covered(moving);
    // No clear, so the copied depth stays and the depth test keeps the nearer of settled and
    // moving casters.
    liveMap_.Begin(side, lightViewProjection_, false);
    const Result live = DrawBatched(moving, depth);
    liveMap_.End();
    result.drawCalls += live.drawCalls;
    result.triangles += live.triangles;
    return result;
}

// Compares in order, so the same casters in another order count as a change and cause a redraw.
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

SunShadows::TexelRect SunShadows::Footprint(const Caster& caster) const {
    // Starts from the map's edges swapped, so a caster off one side shrinks to a thin strip at
    // that edge.
    float lo[2] = {1, 1}, hi[2] = {-1, -1};
    const Vector3 a = caster.bounds.Min(), b = caster.bounds.Max();
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 p{corner & 1 ? b.x : a.x, corner & 2 ? b.y : a.y, corner & 4 ? b.z : a.z};
        const Vector3 clip = lightViewProjection_.MultiplyPoint(p);
        lo[0] = std::min(lo[0], clip.x), hi[0] = std::max(hi[0], clip.x);
        lo[1] = std::min(lo[1], clip.y), hi[1] = std::max(hi[1], clip.y);
    }
    // A few texels of slack for the rasterizer's rounding.
    const auto texel = [&](float ndc, int pad) {
        // At resolution 1024 an ndc of 0 is texel 512, so a point there covers 510 to 515. The
        // upper pad is one larger because the end is exclusive.
        const int t = static_cast<int>(std::floor((ndc * 0.5f + 0.5f) * resolution_)) + pad;
        return std::clamp(t, 0, resolution_);
    };
    return {texel(lo[0], -2), texel(lo[1], -2), texel(hi[0], 3), texel(hi[1], 3)};
}

std::vector<SunShadows::TexelRect> SunShadows::Covered(
    const std::vector<const Caster*>& casters) const {
    // Bodies scattered over the map would make one bounding rect of nearly all of it.
    const int tiles = (resolution_ + kTileTexels - 1) / kTileTexels;
    std::vector<bool> touched(static_cast<std::size_t>(tiles * tiles), false);
    const Caster* last = nullptr;
    for (const Caster* caster : casters) {
        // The parts of one body share its bounds.
        if (last != nullptr && caster->owner == last->owner &&
            std::memcmp(&caster->bounds, &last->bounds, sizeof(Bounds)) == 0) {
            continue;
        }
        last = caster;
        const TexelRect r = Footprint(*caster);
        if (r.empty()) continue;
        // The end is exclusive, hence the - 1: with tiles of 64, an end of 128 stops at tile 1.
        for (int ty = r.y0 / kTileTexels; ty <= (r.y1 - 1) / kTileTexels; ++ty) {
            for (int tx = r.x0 / kTileTexels; tx <= (r.x1 - 1) / kTileTexels; ++tx) {
                touched[static_cast<std::size_t>(ty * tiles + tx)] = true;
            }
        }
    }
    std::vector<TexelRect> rects;
    for (int ty = 0; ty < tiles; ++ty) {
        for (int tx = 0; tx < tiles;) {
            if (!touched[static_cast<std::size_t>(ty * tiles + tx)]) {
                ++tx;
                continue;
            }
            // Neighbouring tiles of a row become one rectangle and so one blit: tiles 2 to 4 of 64
            // texels give 128 to 320.
            const int first = tx;
            while (tx < tiles && touched[static_cast<std::size_t>(ty * tiles + tx)]) ++tx;
            rects.push_back({first * kTileTexels, ty * kTileTexels,
                             std::min(tx * kTileTexels, resolution_),
                             std::min((ty + 1) * kTileTexels, resolution_)});
        }
    }
    return rects;
}

SunShadows::Result SunShadows::DrawBatched(const std::vector<const Caster*>& casters,
                                           ShaderProgram& depth) {
    Result result;
    depth.Use();
    depth.Set("uViewProj", lightViewProjection_);
    for (const Caster* caster : casters) moving_.Add(*caster->mesh, caster->model);
    result.triangles = moving_.Draw();
    result.drawCalls = result.triangles > 0 ? 1 : 0;
    return result;
}

// Takes the list by value because it sorts it; Draw records the caller's order afterwards for
// SameSettled to compare. Each caster's gpu must be non-null.
SunShadows::Result SunShadows::DrawCasters(std::vector<const Caster*> casters, ShaderProgram& depth,
                                           InstanceBuffer& instances) {
    Result result;
    depth.Use();
    depth.Set("uViewProj", lightViewProjection_);
    // Depth needs no order: each mesh's casters are one draw.
    std::stable_sort(casters.begin(), casters.end(),
                     [](const Caster* a, const Caster* b) { return a->gpu < b->gpu; });
    instances.Clear();
    // Added in sorted order, so an instance's index equals its caster's position and Attach(i)
    // starts at the run's first matrix.
    for (const Caster* caster : casters) instances.Add(caster->model);
    instances.Upload();
    for (std::size_t i = 0; i < casters.size();) {
        std::size_t end = i + 1;
        while (end < casters.size() && casters[end]->gpu == casters[i]->gpu) ++end;
        const GpuMesh& mesh = *casters[i]->gpu;
        const auto count = static_cast<GLsizei>(end - i);
        glBindVertexArray(mesh.vertexArray);
        // The attribute pointers are stored in the bound vertex array, so the mesh's array must be
        // bound first.
        instances.Attach(static_cast<int>(i));
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, count);
        ++result.drawCalls;
        // A mesh of 36 indices drawn for 5 casters counts 60 triangles.
        result.triangles += mesh.indexCount / 3 * count;
        i = end;
    }
    glBindVertexArray(0);
    return result;
}

}  // namespace fp::gl
