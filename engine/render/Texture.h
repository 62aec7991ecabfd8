#pragma once
// An RGBA8 image that materials sample. Row 0 is the bottom row (texture coordinate v = 0).
// The renderer uploads it at its effective size: the quality settings' texture limit halves
// each side that many times (never below 1 pixel). `version` grows with every change so the
// renderer knows when to upload again.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math/Color.h"

namespace fp {

enum class TextureWrap { kRepeat, kClamp };
enum class TextureFilter { kPoint, kBilinear };

struct TextureSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const TextureSize&, const TextureSize&) = default;
};

class Texture {
public:
    Texture(std::string name, int width, int height, Color fill = Color::White());
    virtual ~Texture() = default;

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    std::uint64_t version() const { return version_; }

    Rgba8 GetPixel(int x, int y) const;        // clamped to the image
    void SetPixel(int x, int y, Color color);  // outside the image: ignored
    const std::vector<Rgba8>& pixels() const { return pixels_; }
    // Row by row from the bottom; a list of the wrong size is refused with an error in the log.
    void SetPixels(std::vector<Rgba8> pixels);

    // The size after `halvings` halvings of each side, at least 1x1.
    TextureSize SizeAfter(int halvings) const;
    // The size the renderer uses under the current quality settings.
    TextureSize EffectiveSize() const;
    // The pixels at SizeAfter(halvings), each the average of the block it replaces.
    std::vector<Rgba8> PixelsAfter(int halvings) const;

    TextureWrap wrap = TextureWrap::kRepeat;
    TextureFilter filter = TextureFilter::kBilinear;

protected:
    // Render targets are drawn at full size whatever the quality.
    bool followsTextureLimit_ = true;

private:
    std::string name_;
    int width_;
    int height_;
    std::vector<Rgba8> pixels_;
    std::uint64_t version_ = 1;
};

// A texture the renderer draws into: a camera with it as target renders there instead of the
// screen (the top-down map). Its pixels are whatever the renderer last left in it.
class RenderTexture final : public Texture {
public:
    RenderTexture(std::string name, int width, int height)
        : Texture(std::move(name), width, height, Color::Clear()) {
        followsTextureLimit_ = false;
    }
};

}  // namespace fp
