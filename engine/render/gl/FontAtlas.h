#pragma once
// Glyphs of one TrueType font baked into textures, one atlas per pixel size (sizes are whole
// pixels, so a UI uses a handful). Covers printable ASCII and Latin-1; other characters draw as
// '?'. Also measures and lays out text, so best fit and alignment use the same numbers as
// drawing.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/render/gl/Gl.h"

namespace fp::gl {

// One glyph placed on screen: its pixel quad (origin bottom-left) and atlas coordinates.
struct PlacedGlyph {
    Rect quad;
    Vector2 uvMin, uvMax;
};

struct TextBlock {
    std::vector<PlacedGlyph> glyphs;
    Vector2 size;  // the laid-out block, pixels
    Rect caret;    // where a text cursor after the last character goes
};

enum class HorizontalAlign { kLeft, kCenter, kRight };
enum class VerticalAlign { kTop, kMiddle, kBottom };

class FontAtlas {
public:
    // Null (with an error in the log) when the file cannot be read or is no font.
    static std::unique_ptr<FontAtlas> Load(const std::string& path);
    ~FontAtlas();

    // Lays `text` (UTF-8, '\n' breaks lines) out in `rect` at `pixelSize`, wrapping words at
    // the rect's width. The glyph quads are in screen pixels.
    TextBlock Layout(std::string_view text, int pixelSize, const Rect& rect, HorizontalAlign h,
                     VerticalAlign v);
    // The largest size in [minSize, maxSize] at which the wrapped text fits the rect; minSize
    // when none does.
    int BestFit(std::string_view text, int minSize, int maxSize, const Rect& rect);
    // The atlas texture for that size (single channel: coverage in red).
    GLuint Texture(int pixelSize);

    static constexpr int kMaxPixelSize = 256;

private:
    struct Baked;
    // Measuring needs no atlas, so best fit can try many sizes cheaply.
    struct Metrics {
        float scale = 0, ascent = 0, lineHeight = 0;
    };
    FontAtlas() = default;
    Baked& BakedFor(int pixelSize);
    Metrics MetricsFor(int pixelSize) const;
    float Advance(const Metrics& metrics, char32_t c) const;
    // Lines after wrapping, each a list of code points.
    std::vector<std::u32string> Wrap(std::string_view text, const Metrics& metrics,
                                     float maxWidth) const;
    float LineWidth(const Metrics& metrics, const std::u32string& line) const;

    std::vector<unsigned char> fontData_;
    std::unique_ptr<struct FontInfoHolder> info_;
    std::map<int, std::unique_ptr<Baked>> baked_;
};

// UTF-8 to code points; a malformed byte reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace fp::gl
