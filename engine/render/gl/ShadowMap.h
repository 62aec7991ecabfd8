#pragma once
// The sun's depth seen from the sun, over a box around the part of the view within the shadow
// distance. Lit surfaces compare against it to find what lies in shadow.
#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/gl/Gl.h"

namespace fp::gl {

class ShadowMap {
public:
    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // The sun's view over a sphere of `radius` around `centre`; `towardsSun` is a unit vector.
    // The centre is snapped to whole texels so shadow edges do not crawl as it moves.
    static Matrix4x4 Fit(int resolution, Vector3 towardsSun, Vector3 centre, float radius);
    // Binds the map for drawing casters seen through `lightViewProjection`; `clear` empties it.
    void Begin(int resolution, const Matrix4x4& lightViewProjection, bool clear);
    void End();
    // Copies the depth of `source` (of the same resolution) over a rectangle of texels.
    void CopyFrom(const ShadowMap& source, int x0, int y0, int x1, int y1);

    // World to the map's clip space.
    const Matrix4x4& lightViewProjection() const { return lightViewProjection_; }
    GLuint depthTexture() const { return depth_; }
    int resolution() const { return resolution_; }

private:
    void Allocate(int resolution);

    GLuint framebuffer_ = 0;
    GLuint depth_ = 0;
    int resolution_ = 0;
    Matrix4x4 lightViewProjection_;
};

}  // namespace fp::gl
