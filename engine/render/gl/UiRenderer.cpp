/*
 * Draws a scene's images and texts over the default framebuffer, batching them by texture. Draw
 * sets the GL state and walks the graphics in draw order; DrawImage and DrawText pick a texture
 * through Use, then append triangles with Quad or Fan to one shared vertex list. Use sends the
 * queued triangles through Flush when the texture or coverage mode changes, and Draw flushes the
 * rest at the end. Use must therefore come before the vertices it applies to, and Flush relies on
 * the program and vertex array that Draw has bound.
 */
#include "engine/render/gl/UiRenderer.h"

#include "engine/render/gl/VertexLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/gl/TextureCache.h"
#include "engine/render/gl/UiShaders.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace fp::gl {
namespace {

constexpr float kPi = 3.14159265358979f;

// The three left alignments, and any unknown value, take the default; VerticalOf does the same
// with the top ones.
HorizontalAlign HorizontalOf(Text::Alignment a) {
    switch (a) {
        case Text::Alignment::kUpperCenter:
        case Text::Alignment::kMiddleCenter:
        case Text::Alignment::kLowerCenter: return HorizontalAlign::kCenter;
        case Text::Alignment::kUpperRight:
        case Text::Alignment::kMiddleRight:
        case Text::Alignment::kLowerRight: return HorizontalAlign::kRight;
        default: return HorizontalAlign::kLeft;
    }
}

VerticalAlign VerticalOf(Text::Alignment a) {
    switch (a) {
        case Text::Alignment::kMiddleLeft:
        case Text::Alignment::kMiddleCenter:
        case Text::Alignment::kMiddleRight: return VerticalAlign::kMiddle;
        case Text::Alignment::kLowerLeft:
        case Text::Alignment::kLowerCenter:
        case Text::Alignment::kLowerRight: return VerticalAlign::kBottom;
        default: return VerticalAlign::kTop;
    }
}

// Where a ray from the rect's centre at `radians` leaves the rect.
Vector2 RimPoint(const Rect& rect, float radians) {
    const Vector2 c = rect.Center();
    const float dx = std::cos(radians), dy = std::sin(radians);
    const float hx = rect.width * 0.5f, hy = rect.height * 0.5f;
    // Distances along the ray to the vertical and horizontal sides; the nearer one is the exit.
    // 1e30 stands for a side the ray runs parallel to. For a 200 by 100 rect at 45 degrees, tx is
    // about 141 and ty about 71, so the point lies (50, 50) from the centre.
    const float tx = std::abs(dx) > 1e-6f ? hx / std::abs(dx) : 1e30f;
    const float ty = std::abs(dy) > 1e-6f ? hy / std::abs(dy) : 1e30f;
    const float t = std::min(tx, ty);
    return {c.x + dx * t, c.y + dy * t};
}

// A plain texture wins over a render texture of the same name; null when neither exists.
std::shared_ptr<Texture> ResolveSprite(Scene& scene, const std::string& name) {
    if (auto texture = scene.resources().Find<Texture>(name)) return texture;
    return scene.resources().Find<RenderTexture>(name);
}

}  // namespace

UiRenderer::UiRenderer(TextureCache& textures, const std::string& fontPath)
    : textures_(textures), font_(FontAtlas::Load(fontPath)) {
    program_.Build("ui", shaders::kUiVertex, shaders::kUiFragment);
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    static_assert(sizeof(Vertex) == 8 * sizeof(float));
    // The vertex array remembers the buffer bound here, so the buffer must be bound first. The
    // assert above keeps Vertex at the eight packed floats this layout describes.
    DescribeFloatVertices({2, 2, 4});  // position, uv, colour
    glBindVertexArray(0);
}

UiRenderer::~UiRenderer() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void UiRenderer::Draw(Scene& scene, int width, int height) {
    triangles_ = 0;
    if (!program_.valid()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    // Without a depth test, later graphics cover earlier ones, so the draw order alone decides
    // what is on top.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    program_.Set("uScreenSize", Vector2{float(width), float(height)});
    program_.Set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vertexArray_);
    // 0 is never a generated texture name, so the frame's first Use always takes effect.
    texture_ = 0;
    coverage_ = false;
    vertices_.clear();

    const double time = scene.time().unscaledTime();
    for (Graphic* graphic : CollectGraphicsInDrawOrder(scene)) {
        if (graphic->DrawColor().a <= 0) continue;
        if (auto* image = dynamic_cast<Image*>(graphic)) {
            DrawImage(scene, *image);
        } else if (auto* text = dynamic_cast<Text*>(graphic)) {
            DrawText(*text, time);
        }
    }
    // The last batch has no following Use to send it.
    Flush();
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

void UiRenderer::DrawImage(Scene& scene, const Image& image) {
    const Rect rect = image.DrawRect();
    if (rect.width <= 0 || rect.height <= 0) return;
    std::shared_ptr<Texture> texture;
    if (image.sprite.IsSet()) {
        texture = ResolveSprite(scene, image.sprite.name);
        // insert reports true only for a new name, so a missing sprite is logged once rather than
        // every frame. The null texture then becomes the cache's white one.
        if (!texture && missingSprites_.insert(image.sprite.name).second) {
            Log::Warning("image ", image.entity().Path(), ": no texture named ",
                         image.sprite.name, "; drawing its colour");
        }
    }
    Use(textures_.Get(texture), false);
    const Color color = image.DrawColor();
    const float fill = image.type == Image::Type::kFilled ? image.fillAmount() : 1.0f;
    if (fill <= 0) return;
    if (image.type != Image::Type::kFilled || fill >= 1) {
        Quad(rect, {0, 0}, {1, 1}, color);
        return;
    }
    switch (image.fillMethod) {
        case Image::FillMethod::kHorizontal: {
            // The uvs are cut with the rect, so the sprite is revealed rather than squeezed. A
            // fill of 0.25 from the right, on a rect at x 100 and 200 wide, draws x 250 to 300
            // with u from 0.75 to 1.
            const bool fromRight = image.fillOrigin == Image::kOriginRight;
            const float x0 = fromRight ? 1 - fill : 0, x1 = fromRight ? 1 : fill;
            Quad(Rect::MinMaxRect(rect.x + rect.width * x0, rect.y, rect.x + rect.width * x1,
                                  rect.yMax()),
                 {x0, 0}, {x1, 1}, color);
            break;
        }
        case Image::FillMethod::kVertical: {
            const bool fromTop = image.fillOrigin == Image::kOriginTop;
            const float y0 = fromTop ? 1 - fill : 0, y1 = fromTop ? 1 : fill;
            Quad(Rect::MinMaxRect(rect.x, rect.y + rect.height * y0, rect.xMax(),
                                  rect.y + rect.height * y1),
                 {0, y0}, {1, y1}, color);
            break;
        }
        case Image::FillMethod::kRadial360: {
            // Origins 0 to 3 start at the bottom, right, top and left; the clamp below keeps other
            // values inside the table.
            static constexpr float kOriginAngles[] = {-kPi / 2, 0, kPi / 2, kPi};
            const float start = kOriginAngles[std::clamp(image.fillOrigin, 0, 3)];
            // Clockwise on screen (y up) is decreasing angle.
            const float sweep = (image.fillClockwise ? -1.0f : 1.0f) * fill * 2 * kPi;
            std::vector<float> angles;
            // One step per 5 degrees: a quarter fill takes 18 steps and 19 angles. Small fills
            // still get two.
            const int steps = std::max(2, static_cast<int>(std::ceil(fill * 72)));
            for (int i = 0; i <= steps; ++i) angles.push_back(start + sweep * i / steps);
            // The rect's corners, where the rim bends.
            const float corner = std::atan2(rect.height, rect.width);
            for (float c : {corner, kPi - corner, kPi + corner, 2 * kPi - corner}) {
                for (float turn = -2 * kPi; turn <= 2 * kPi; turn += 2 * kPi) {
                    const float a = c + turn;
                    // Fraction of the sweep at which this angle is met. Dividing by the signed
                    // sweep serves both directions: clockwise from the top with a quarter fill, a
                    // corner at 45 degrees gives (45 - 90) / -90 = 0.5. The ends are left out
                    // because the steps already hold them.
                    const float t = (a - start) / sweep;
                    if (t > 0 && t < 1) angles.push_back(a);
                }
            }
            // Fan joins neighbouring points, so the added corners must be moved into sweep order,
            // which for a clockwise fill means falling angles.
            std::sort(angles.begin(), angles.end(), [&](float a, float b) {
                return (a - start) / sweep < (b - start) / sweep;
            });
            std::vector<Vector2> rim;
            for (float a : angles) rim.push_back(RimPoint(rect, a));
            Fan(rect.Center(), rim, rect, color);
            break;
        }
    }
}

void UiRenderer::DrawText(const Text& text, double time) {
    // Without a font only text is lost; images still draw.
    if (!font_) return;
    const Rect rect = text.ScreenRect();
    const Canvas* canvas = text.canvas();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    // Glyphs are laid out at the scaled size: font size 14 on a canvas scaled by 1.5 gives 21.
    // Best fit replaces this with a size chosen between limits scaled the same way.
    int size = std::max(1, static_cast<int>(std::lround(text.fontSize * scale)));
    if (text.bestFit) {
        size = font_->BestFit(text.text,
                              std::max(1, static_cast<int>(std::lround(text.minSize * scale))),
                              std::max(1, static_cast<int>(std::lround(text.maxSize * scale))),
                              rect);
    }
    const TextBlock block = font_->Layout(text.text, size, rect, HorizontalOf(text.alignment),
                                          VerticalOf(text.alignment));
    const Color color = text.DrawColor();
    Use(font_->Texture(size), true);
    for (const PlacedGlyph& glyph : block.glyphs) Quad(glyph.quad, glyph.uvMin, glyph.uvMax, color);

    const InputField* field = text.entity().GetComponentInParent<InputField>();
    // The caret shows in the first half of each double period: at 4.2 blink lengths the remainder
    // is 0.2 and it is on, at 3.2 it is 1.2 and it is off.
    const bool blinkOn = std::fmod(time, 2.0 * kCaretBlinkSeconds) < kCaretBlinkSeconds;
    // Only on the field's own entry text: not on its placeholder or on widgets nested under it.
    if (field != nullptr && field->isFocused() && field->textComponent() == &text && blinkOn) {
        // The caret is a plain rectangle, so it leaves the glyph texture and coverage mode, which
        // starts another batch.
        Use(textures_.white(), false);
        Quad(block.caret, {0, 0}, {1, 1}, color);
    }
}

void UiRenderer::Quad(const Rect& r, Vector2 uvMin, Vector2 uvMax, Color c) {
    const Vertex v00{r.x, r.y, uvMin.x, uvMin.y, c.r, c.g, c.b, c.a};
    const Vertex v10{r.xMax(), r.y, uvMax.x, uvMin.y, c.r, c.g, c.b, c.a};
    const Vertex v11{r.xMax(), r.yMax(), uvMax.x, uvMax.y, c.r, c.g, c.b, c.a};
    const Vertex v01{r.x, r.yMax(), uvMin.x, uvMax.y, c.r, c.g, c.b, c.a};
    // Two triangles sharing the v00 to v11 diagonal, written out as six vertices because Flush
    // draws without indices.
    vertices_.insert(vertices_.end(), {v00, v10, v11, v00, v11, v01});
}

// Each vertex takes its uv from its place in uvRect, so the centre gets (0.5, 0.5) and the sprite
// stays put as the fill grows. N rim points give N - 1 triangles, and the rim isn't closed.
// Clockwise fans wind opposite to Quad, which works because Draw turns culling off.
void UiRenderer::Fan(Vector2 center, const std::vector<Vector2>& rim, const Rect& uvRect,
                     Color c) {
    auto vertex = [&](Vector2 p) {
        return Vertex{p.x, p.y, (p.x - uvRect.x) / uvRect.width, (p.y - uvRect.y) / uvRect.height,
                      c.r, c.g, c.b, c.a};
    };
    for (std::size_t i = 0; i + 1 < rim.size(); ++i) {
        vertices_.insert(vertices_.end(), {vertex(center), vertex(rim[i]), vertex(rim[i + 1])});
    }
}

void UiRenderer::Use(GLuint texture, bool coverage) {
    if (texture == texture_ && coverage == coverage_) return;
    // Must run before the fields change, since Flush draws the queued vertices with the old
    // texture and mode. Two images sharing a sprite followed by a text make two draws.
    Flush();
    texture_ = texture;
    coverage_ = coverage;
}

void UiRenderer::Flush() {
    if (vertices_.empty()) return;
    // Bound only now: baking a glyph size or uploading a sprite binds its own texture, which
    // would otherwise draw the queued quads with the wrong one (text as solid boxes).
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    program_.Set("uCoverage", coverage_ ? 1 : 0);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // Each batch replaces the whole buffer, so drawing starts at vertex 0.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    triangles_ += static_cast<int>(vertices_.size() / 3);
    // Emptying the list keeps these triangles out of the next batch.
    vertices_.clear();
}

}  // namespace fp::gl
