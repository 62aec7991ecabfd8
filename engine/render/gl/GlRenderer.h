#pragma once
// Draws a scene into the current GL context's default framebuffer: the cameras' views, then the
// canvases on top. Create it once the context is current; it owns every GPU resource it makes.
// Call Render after the scene's frame (trails sample in the render phase) and before presenting.
#include <memory>
#include <string>

#include "engine/render/gl/WorldRenderer.h"

namespace fp {
class Scene;
}

namespace fp::gl {

class MeshCache;
class TextureCache;
class UiRenderer;

class GlRenderer {
public:
    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    explicit GlRenderer(const std::string& fontPath = kDefaultFont);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void Render(Scene& scene, int width, int height);
    // What the last Render drew (world and UI).
    const RenderStats& stats() const { return stats_; }
    MeshCache& meshes() { return *meshes_; }
    TextureCache& textures() { return *textures_; }

    // The driver's name for the renderer ("llvmpipe ..."), for logs.
    static std::string DeviceName();

private:
    std::unique_ptr<MeshCache> meshes_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<WorldRenderer> world_;
    std::unique_ptr<UiRenderer> ui_;
    RenderStats stats_;
    long long frames_ = 0;
};

}  // namespace fp::gl
