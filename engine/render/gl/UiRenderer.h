#pragma once
// Draws the scene's canvases over whatever the cameras drew: every enabled graphic in the UI's
// draw order (images with sprites, tints, alpha and fill amounts; texts from the glyph atlas),
// in screen pixels. Widgets are built from images and texts, so drawing those draws them all;
// a focused input field also gets a blinking caret.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Rect.h"
#include "engine/render/gl/FontAtlas.h"
#include "engine/render/gl/ShaderProgram.h"

namespace fp {
class Image;
class Scene;
class Text;
}  // namespace fp

namespace fp::gl {

class TextureCache;

class UiRenderer {
public:
    // `fontPath`: the default font; texts naming another font that cannot be found use it.
    UiRenderer(TextureCache& textures, const std::string& fontPath);
    ~UiRenderer();

    void Draw(Scene& scene, int width, int height);
    // Triangles drawn by the last Draw.
    int triangles() const { return triangles_; }

    static constexpr float kCaretBlinkSeconds = 0.5f;

private:
    struct Vertex {
        float x, y, u, v, r, g, b, a;
    };
    void DrawImage(Scene& scene, const Image& image);
    void DrawText(const Text& text, double time);
    void Quad(const Rect& rect, Vector2 uvMin, Vector2 uvMax, Color color);
    void Fan(Vector2 center, const std::vector<Vector2>& rim, const Rect& uvRect, Color color);
    // Switches texture (and coverage mode), drawing what was queued with the old one.
    void Use(GLuint texture, bool coverage);
    void Flush();

    TextureCache& textures_;
    std::unique_ptr<FontAtlas> font_;
    ShaderProgram program_;
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    std::vector<Vertex> vertices_;
    GLuint texture_ = 0;
    bool coverage_ = false;
    int triangles_ = 0;
    std::set<std::string> missingSprites_;  // warned about once each
};

}  // namespace fp::gl
