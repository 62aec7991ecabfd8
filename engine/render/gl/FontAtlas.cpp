/*
 * Turns UTF-8 text into glyph quads over a baked atlas. Load keeps the font file's bytes, because
 * stb_truetype's font info points into them; BakedFor packs a texture for a pixel size on first
 * use and caches it. Layout decodes, wraps and measures with the same helpers as BestFit, then
 * takes the quads from the atlas. Measuring touches no GL, but Layout and Texture may create a
 * texture and so need a current context.
 */
#include "engine/render/gl/FontAtlas.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include "engine/core/Log.h"

namespace fp::gl {

struct FontInfoHolder {
    stbtt_fontinfo info;
};

namespace {

constexpr int kFirstAscii = 32, kAsciiCount = 95;       // ' ' .. '~'
constexpr int kFirstLatin1 = 160, kLatin1Count = 96;    // NBSP .. 'ÿ'

}  // namespace

struct FontAtlas::Baked {
    int atlasSize = 0;
    GLuint texture = 0;
    stbtt_packedchar ascii[kAsciiCount];
    stbtt_packedchar latin1[kLatin1Count];

    // The index is the distance from the start of the range: 'A' (65) is ascii[33], 'é' (233) is
    // latin1[73]. Everything else gets the '?' entry, so the result is never null.
    const stbtt_packedchar* Find(char32_t c) const {
        if (c >= kFirstAscii && c < kFirstAscii + kAsciiCount) return &ascii[c - kFirstAscii];
        if (c >= kFirstLatin1 && c < kFirstLatin1 + kLatin1Count) return &latin1[c - kFirstLatin1];
        return &ascii['?' - kFirstAscii];
    }
};

// The lead byte's high bits tell how many continuation bytes follow, and each of those adds six
// bits: C3 A9 starts as 0x03, then (0x03 << 6) | 0x29 gives 0xE9, 'é'.
std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = lead;
        if (lead >= 0x80) {
            if ((lead >> 5) == 0x6) {
                extra = 1, cp = lead & 0x1F;
            } else if ((lead >> 4) == 0xE) {
                extra = 2, cp = lead & 0x0F;
            } else if ((lead >> 3) == 0x1E) {
                extra = 3, cp = lead & 0x07;
            } else {
                extra = -1;
            }
        }
        // Also fails for a sequence cut short by the end of the text, before the loop could read
        // past it.
        bool ok = extra >= 0 && i + static_cast<std::size_t>(extra) < text.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            ok = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        if (!ok) {
            out += U'\uFFFD';
            // Skips a single byte, so a valid character right after a broken sequence is still
            // decoded.
            ++i;
            continue;
        }
        out += cp;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

std::unique_ptr<FontAtlas> FontAtlas::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("font ", path, " cannot be read");
        return nullptr;
    }
    std::unique_ptr<FontAtlas> font(new FontAtlas());
    font->fontData_.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    font->info_ = std::make_unique<FontInfoHolder>();
    const int offset = stbtt_GetFontOffsetForIndex(font->fontData_.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&font->info_->info, font->fontData_.data(), offset)) {
        Log::Error("font ", path, " is no TrueType font");
        return nullptr;
    }
    return font;
}

FontAtlas::~FontAtlas() {
    for (auto& [size, baked] : baked_) glDeleteTextures(1, &baked->texture);
}

FontAtlas::Baked& FontAtlas::BakedFor(int pixelSize) {
    // Clamped before the lookup, so sizes 256 and 300 share one cache entry.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    auto found = baked_.find(pixelSize);
    if (found != baked_.end()) return *found->second;

    auto baked = std::make_unique<Baked>();
    // Enough room for every glyph at this size, in a power of two.
    const double area = (kAsciiCount + kLatin1Count) * (pixelSize + 2.0) * (pixelSize + 2.0) * 0.7;
    // At size 16 the estimate is 191 * 18 * 18 * 0.7, about 43319 pixels; 128 squared is too
    // small, so the side becomes 256.
    int side = 64;
    while (side * side < area) side *= 2;
    std::vector<unsigned char> bitmap;
    for (;; side *= 2) {
        // Each attempt starts from a zeroed bitmap and a new packing context, since one that did
        // not fit may have left glyphs behind.
        bitmap.assign(static_cast<std::size_t>(side) * side, 0);
        stbtt_pack_context pack;
        stbtt_PackBegin(&pack, bitmap.data(), side, side, 0, 1, nullptr);
        const bool fits =
            stbtt_PackFontRange(&pack, fontData_.data(), 0, float(pixelSize), kFirstAscii,
                                kAsciiCount, baked->ascii) &&
            stbtt_PackFontRange(&pack, fontData_.data(), 0, float(pixelSize), kFirstLatin1,
                                kLatin1Count, baked->latin1);
        stbtt_PackEnd(&pack);
        if (fits || side >= 4096) break;
    }
    baked->atlasSize = side;

    glGenTextures(1, &baked->texture);
    glBindTexture(GL_TEXTURE_2D, baked->texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, side, side, 0, GL_RED, GL_UNSIGNED_BYTE, bitmap.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The Baked object stays put on the heap when its pointer moves into the map, so this
    // reference holds, also as the map grows.
    Baked& ref = *baked;
    baked_.emplace(pixelSize, std::move(baked));
    return ref;
}

GLuint FontAtlas::Texture(int pixelSize) { return BakedFor(pixelSize).texture; }

// Must accept the same ranges as Baked::Find; otherwise text would be measured with one glyph and
// drawn with another.
static bool IsCovered(char32_t c) {
    return (c >= kFirstAscii && c < kFirstAscii + kAsciiCount) ||
           (c >= kFirstLatin1 && c < kFirstLatin1 + kLatin1Count);
}

FontAtlas::Metrics FontAtlas::MetricsFor(int pixelSize) const {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info_->info, &ascent, &descent, &gap);
    Metrics metrics;
    metrics.scale = stbtt_ScaleForPixelHeight(&info_->info, float(pixelSize));
    metrics.ascent = ascent * metrics.scale;
    // The font's descent is normally negative, so subtracting it adds height. With ascent 1500,
    // descent -500 and gap 0, size 20 gives scale 0.01, ascent 15 and line height 20.
    metrics.lineHeight = (ascent - descent + gap) * metrics.scale;
    return metrics;
}

float FontAtlas::Advance(const Metrics& metrics, char32_t c) const {
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&info_->info, IsCovered(c) ? int(c) : int('?'), &advance, &bearing);
    return advance * metrics.scale;
}

float FontAtlas::LineWidth(const Metrics& metrics, const std::u32string& line) const {
    float width = 0;
    for (char32_t c : line) width += Advance(metrics, c);
    return width;
}

std::vector<std::u32string> FontAtlas::Wrap(std::string_view text, const Metrics& metrics,
                                            float maxWidth) const {
    // Starts with one line, so empty text still has a height and a place for the caret.
    std::vector<std::u32string> lines(1);
    float width = 0;
    std::size_t lastSpace = 0;  // index after the last space on the current line, 0 for none
    for (char32_t c : DecodeUtf8(text)) {
        if (c == U'\n') {
            lines.emplace_back();
            width = 0;
            lastSpace = 0;
            continue;
        }
        if (c == U'\r') continue;
        const float advance = Advance(metrics, c);
        // A space never causes a break and may hang over the edge. The test for an empty line lets
        // a character wider than maxWidth stand alone instead of breaking again and again.
        if (c != U' ' && width + advance > maxWidth + 0.5f && !lines.back().empty()) {
            // Break after the last space; a word longer than the line breaks where it is.
            std::u32string carried;
            // When the 'd' of "ab cd" does not fit, the line is "ab c" and lastSpace is 3: "c" is
            // carried over and the line shrinks to "ab", losing the space.
            if (lastSpace > 0) {
                carried = lines.back().substr(lastSpace);
                lines.back().resize(lastSpace - 1);
            }
            lines.push_back(std::move(carried));
            width = LineWidth(metrics, lines.back());
            lastSpace = 0;
        }
        lines.back().push_back(c);
        width += advance;
        if (c == U' ') lastSpace = lines.back().size();
    }
    return lines;
}

TextBlock FontAtlas::Layout(std::string_view text, int pixelSize, const Rect& rect,
                            HorizontalAlign h, VerticalAlign v) {
    Baked& baked = BakedFor(pixelSize);
    const Metrics metrics = MetricsFor(pixelSize);
    const auto lines = Wrap(text, metrics, rect.width);
    TextBlock block;
    std::vector<float> widths;
    for (const auto& line : lines) {
        widths.push_back(LineWidth(metrics, line));
        block.size.x = std::max(block.size.x, widths.back());
    }
    block.size.y = metrics.lineHeight * static_cast<float>(lines.size());
    float top = rect.yMax();
    // y grows upwards, so top is the block's upper edge: a block 40 high in a rect of height 100
    // at y 0 gets top 70, leaving 30 above and 30 below.
    if (v == VerticalAlign::kMiddle) top = rect.y + (rect.height + block.size.y) * 0.5f;
    if (v == VerticalAlign::kBottom) top = rect.y + block.size.y;
    const float inv = 1.0f / static_cast<float>(baked.atlasSize);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        float x = rect.x;
        if (h == HorizontalAlign::kCenter) x = rect.x + (rect.width - widths[i]) * 0.5f;
        if (h == HorizontalAlign::kRight) x = rect.xMax() - widths[i];
        const float baseline =
            std::round(top - metrics.ascent - metrics.lineHeight * static_cast<float>(i));
        for (char32_t c : lines[i]) {
            const stbtt_packedchar* g = baked.Find(c);
            // A glyph without pixels, such as the space, gets no quad but still moves the pen.
            if (g->x1 > g->x0) {
                // Only the drawn position is rounded; x keeps its fraction, so rounding errors do
                // not add up along the line.
                const float left = std::round(x);
                PlacedGlyph placed;
                // stb's offsets grow downwards; the screen's y grows upwards.
                placed.quad = Rect::MinMaxRect(left + g->xoff, baseline - g->yoff2,
                                               left + g->xoff2, baseline - g->yoff);
                // Atlas rows run downwards, so y1 is the glyph's lower edge and belongs to the
                // quad's bottom.
                placed.uvMin = {g->x0 * inv, g->y1 * inv};
                placed.uvMax = {g->x1 * inv, g->y0 * inv};
                block.glyphs.push_back(placed);
            }
            x += g->xadvance;
        }
        // The caret follows the last line; it is 1 pixel wide up to size 12 and 2 pixels at size
        // 24.
        if (i + 1 == lines.size()) {
            const float below = metrics.lineHeight - metrics.ascent;
            block.caret = Rect::MinMaxRect(std::round(x), baseline - below,
                                           std::round(x) + std::max(1.0f, pixelSize / 12.0f),
                                           baseline + metrics.ascent);
        }
    }
    return block;
}

int FontAtlas::BestFit(std::string_view text, int minSize, int maxSize, const Rect& rect) {
    if (maxSize < minSize) std::swap(minSize, maxSize);
    minSize = std::clamp(minSize, 1, kMaxPixelSize);
    maxSize = std::clamp(maxSize, 1, kMaxPixelSize);
    auto fits = [&](int size) {
        const Metrics metrics = MetricsFor(size);
        const auto lines = Wrap(text, metrics, rect.width);
        if (metrics.lineHeight * static_cast<float>(lines.size()) > rect.height + 0.5f) {
            return false;
        }
        for (const auto& line : lines) {
            // Wrap already breaks long words, so this catches what it leaves too wide: a single
            // wide character or hanging spaces.
            if (LineWidth(metrics, line) > rect.width + 0.5f) return false;
        }
        return true;
    };
    // Fitting only gets harder as the size grows: find the last size that fits.
    int lo = minSize, hi = maxSize, best = minSize;
    // For sizes 10 to 20 where 13 is the largest that fits: 15 fails, 12 fits, 13 fits, 14 fails,
    // and best stays 13.
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        if (fits(mid)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

}  // namespace fp::gl
