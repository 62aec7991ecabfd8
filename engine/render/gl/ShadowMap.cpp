/*
 * Owns a depth texture and the framebuffer that draws into it, both made on first use. Fit builds
 * the sun's matrix; Begin stores it, binds the map and sets the depth state, the casters are
 * drawn, and End goes back to the default framebuffer. CopyFrom starts one map from the depth of
 * another and takes over its matrix as well.
 */
#include "engine/render/gl/ShadowMap.h"

#include <cmath>

namespace fp::gl {

ShadowMap::~ShadowMap() {
    if (framebuffer_ != 0) glDeleteFramebuffers(1, &framebuffer_);
    if (depth_ != 0) glDeleteTextures(1, &depth_);
}

void ShadowMap::Allocate(int resolution) {
    if (resolution == resolution_) return;
    if (depth_ == 0) glGenTextures(1, &depth_);
    if (framebuffer_ == 0) glGenFramebuffers(1, &framebuffer_);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, resolution, resolution, 0,
                 GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // This is what lets a sampler2DShadow compare depths; without it ES 3.0 treats a depth texture
    // with linear filters as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    resolution_ = resolution;
}

Matrix4x4 ShadowMap::Fit(int resolution, Vector3 towardsSun, Vector3 centre, float radius) {
    // A view direction parallel to the up vector gives no valid basis, so a nearly vertical sun
    // uses another one.
    const Vector3 up = std::abs(towardsSun.y) > 0.99f ? Vector3::Forward() : Vector3::Up();
    // The view sits at the origin, not at the centre, so the texel grid stays put while the centre
    // moves.
    const Matrix4x4 view = Matrix4x4::LookAt(Vector3::Zero(), -towardsSun, up);
    const float texel = 2 * radius / static_cast<float>(resolution);
    Vector3 c = view.MultiplyPoint3x4(centre);
    // With radius 50 and resolution 1000 a texel is 0.1 units, and 3.27 snaps to 3.2.
    c = Vector3{std::floor(c.x / texel) * texel, std::floor(c.y / texel) * texel, c.z};
    const Matrix4x4 projection =
        Matrix4x4::Ortho(c.x - radius, c.x + radius, c.y - radius, c.y + radius,
                         c.z - radius * 3, c.z + radius);
    return projection * view;
}

void ShadowMap::Begin(int resolution, const Matrix4x4& lightViewProjection, bool clear) {
    Allocate(resolution);
    lightViewProjection_ = lightViewProjection;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, resolution, resolution);
    // Clearing obeys both the scissor test and the depth mask, so these two come before it.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    if (clear) glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Back faces into the map keeps lit surfaces from shadowing themselves.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
}

// The viewport and enabled culling stay as Begin set them; the next pass has to set its own
// viewport.
void ShadowMap::End() {
    glDisable(GL_POLYGON_OFFSET_FILL);
    glCullFace(GL_BACK);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void ShadowMap::CopyFrom(const ShadowMap& source, int x0, int y0, int x1, int y1) {
    if (x1 <= x0 || y1 <= y0) return;
    Allocate(source.resolution_);
    lightViewProjection_ = source.lightViewProjection_;
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source.framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
    // Depth can only be blitted with nearest filtering and between equal formats, which Allocate
    // provides.
    glBlitFramebuffer(x0, y0, x1, y1, x0, y0, x1, y1, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace fp::gl
