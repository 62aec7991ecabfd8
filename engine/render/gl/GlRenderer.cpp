/*
 * Draws a frame in two steps, the world and then the UI over it, summing the triangles of both,
 * and now and then lets the caches free what is no longer used.
 */
#include "engine/render/gl/GlRenderer.h"

#include "engine/render/gl/Gl.h"
#include "engine/render/gl/MeshCache.h"
#include "engine/render/gl/TextureCache.h"
#include "engine/render/gl/UiRenderer.h"

namespace fp::gl {
namespace {

// Freeing GPU copies of dropped meshes and textures now and then is plenty.
constexpr int kCollectEveryFrames = 120;

}  // namespace

// The caches are declared before the renderers that are handed them, so they are built first and
// destroyed last.
GlRenderer::GlRenderer(const std::string& fontPath)
    : meshes_(std::make_unique<MeshCache>()),
      textures_(std::make_unique<TextureCache>()),
      world_(std::make_unique<WorldRenderer>(*meshes_, *textures_)),
      ui_(std::make_unique<UiRenderer>(*textures_, fontPath)) {}

GlRenderer::~GlRenderer() = default;

void GlRenderer::Render(Scene& scene, int width, int height) {
    stats_ = RenderStats{};
    // An empty target leaves the stats at zero and does not count as a frame.
    if (width <= 0 || height <= 0) return;
    world_->Draw(scene, width, height, stats_);
    ui_->Draw(scene, width, height);
    stats_.triangles += ui_->triangles();
    if (++frames_ % kCollectEveryFrames == 0) {
        meshes_->Collect();
        textures_->Collect();
    }
}

std::string GlRenderer::DeviceName() {
    const GLubyte* name = glGetString(GL_RENDERER);
    return name ? reinterpret_cast<const char*>(name) : "unknown";
}

}  // namespace fp::gl
