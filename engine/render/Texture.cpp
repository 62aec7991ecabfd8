/*
 * Stores an image as one row-major array and produces the reduced versions for lower quality. The
 * array length stays width times height from construction on, which the index arithmetic relies
 * on. Successful writes raise the version; SizeAfter decides the reduced size and PixelsAfter
 * fills it.
 */
#include "engine/render/Texture.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/QualitySettings.h"

namespace fp {

Texture::Texture(std::string name, int width, int height, Color fill)
    : name_(std::move(name)),
      width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
              fill.ToRGBA8()) {}

Rgba8 Texture::GetPixel(int x, int y) const {
    // The constructor makes each side at least 1, so the upper limit is never below 0.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Texture::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * width_ + x] = color.ToRGBA8();
    ++version_;
}

void Texture::SetPixels(std::vector<Rgba8> pixels) {
    if (pixels.size() != pixels_.size()) {
        Log::Error("Texture ", name_, ": ", pixels.size(), " pixels given for ", width_, "x",
                   height_);
        return;
    }
    pixels_ = std::move(pixels);
    ++version_;
}

TextureSize Texture::SizeAfter(int halvings) const {
    // A shift by the full width of an int or more is undefined, so the count stops at 30.
    halvings = std::clamp(halvings, 0, 30);
    // Sides stop at 1 separately: 8x2 after two halvings is 2x1.
    return {std::max(width_ >> halvings, 1), std::max(height_ >> halvings, 1)};
}

TextureSize Texture::EffectiveSize() const {
    return SizeAfter(followsTextureLimit_ ? QualitySettings::TextureLimit() : 0);
}

std::vector<Rgba8> Texture::PixelsAfter(int halvings) const {
    const TextureSize size = SizeAfter(halvings);
    if (size.width == width_ && size.height == height_) return pixels_;
    // Odd leftovers fall into the last block, so every source pixel counts once.
    const int blockW = width_ / size.width, blockH = height_ / size.height;
    std::vector<Rgba8> out(static_cast<std::size_t>(size.width) * size.height);
    for (int y = 0; y < size.height; ++y) {
        // A width of 5 halved once gives 2 columns with blockW 2: the first averages source
        // columns 0 and 1, the last 2 to 4. Rows work the same way.
        const int y0 = y * blockH, y1 = y + 1 == size.height ? height_ : y0 + blockH;
        for (int x = 0; x < size.width; ++x) {
            const int x0 = x * blockW, x1 = x + 1 == size.width ? width_ : x0 + blockW;
            unsigned sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy) {
                for (int sx = x0; sx < x1; ++sx) {
                    const Rgba8 p = pixels_[static_cast<std::size_t>(sy) * width_ + sx];
                    sum[0] += p.r, sum[1] += p.g, sum[2] += p.b, sum[3] += p.a;
                }
            }
            // Edge blocks can be larger, so the divisor is counted per block.
            const unsigned n = static_cast<unsigned>((x1 - x0) * (y1 - y0));
            // Adding n / 2 rounds to nearest: a sum of 7 over 4 pixels gives 9 / 4 = 2, where
            // plain division gives 1.
            auto avg = [n](unsigned s) { return static_cast<std::uint8_t>((s + n / 2) / n); };
            out[static_cast<std::size_t>(y) * size.width + x] = {avg(sum[0]), avg(sum[1]),
                                                                 avg(sum[2]), avg(sum[3])};
        }
    }
    return out;
}

}  // namespace fp
