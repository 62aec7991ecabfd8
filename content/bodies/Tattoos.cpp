// Tattoo patterns drawn pixel by pixel: each is a coverage function of the pixel position with a
// one-pixel soft edge, inked in its own colour over a transparent ground. Every period divides
// the texture size, so the patterns tile seamlessly when the offset scrolls them.
#include <algorithm>
#include <cmath>
#include <functional>

#include "content/bodies/Bodies.h"
#include "engine/core/math/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace fp::content {

namespace {

constexpr int kSize = 64;
constexpr float kInkAlpha = 0.9f;

// Coverage of a shape `halfWidth` pixels either side of a line at `distance`.
float Band(float distance, float halfWidth) { return math::Clamp01(0.5f + halfWidth - std::fabs(distance)); }

float Wrap(float value, float period) { return value - period * std::floor(value / period); }

// Distance to the centre of the `cell`-sized tile the pixel lies in.
float CellDistance(float x, float y, float cell, float* angle = nullptr) {
    const float dx = Wrap(x, cell) - cell * 0.5f, dy = Wrap(y, cell) - cell * 0.5f;
    if (angle) *angle = std::atan2(dy, dx);
    return std::sqrt(dx * dx + dy * dy);
}

float Stripes(float x, float y) { return Band(Wrap(x + y, 16) - 8, 3); }

float Spots(float x, float y) {
    // Every other row of spots shifted half a cell, like a leopard's.
    const float shift = Wrap(std::floor(y / 16), 2) * 8;
    return math::Clamp01(0.5f + 4.5f - CellDistance(x + shift, y, 16));
}

float Zigzag(float x, float y) {
    const float tooth = std::fabs(Wrap(x, 16) - 8);  // 0..8 and back
    return Band(Wrap(y - tooth, 16) - 8, 1.8f);
}

float Rings(float x, float y) {
    const float r = CellDistance(x, y, 32);
    return std::max(Band(r - 6, 1.5f), Band(r - 12, 1.5f));
}

float Chevrons(float x, float y) { return Band(Wrap(y + std::fabs(x - 32) * 0.75f, 16) - 8, 2.5f); }

float Stars(float x, float y) {
    float angle = 0;
    const float r = CellDistance(x, y, 32, &angle);
    // Five points: the outline swings between an inner and an outer radius.
    const float outline = 5 + 7 * std::pow(std::fabs(std::cos(2.5f * angle + math::kPi * 0.25f)), 3.0f);
    return math::Clamp01(0.5f + outline - r);
}

struct Pattern {
    const char* name;
    std::function<float(float, float)> coverage;
    Color ink;
};

std::shared_ptr<Texture> Paint(const Pattern& pattern) {
    auto texture = std::make_shared<Texture>(std::string("Tattoo") + pattern.name, kSize, kSize, Color::Clear());
    std::vector<Rgba8> pixels(static_cast<std::size_t>(kSize * kSize));
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float cover = pattern.coverage(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            Color c = pattern.ink;
            c.a = kInkAlpha * math::Clamp01(cover);
            // The ground keeps the ink's colour so filtering does not darken the edges.
            pixels[static_cast<std::size_t>(y * kSize + x)] = c.ToRGBA8();
        }
    }
    texture->SetPixels(std::move(pixels));
    texture->wrap = TextureWrap::kRepeat;
    return texture;
}

}  // namespace

std::vector<std::shared_ptr<Texture>> TattooTextures() {
    const Pattern patterns[] = {
        {"Stripes", Stripes, {0.12f, 0.10f, 0.10f, 1}}, {"Spots", Spots, {0.75f, 0.35f, 0.12f, 1}},
        {"Zigzag", Zigzag, {0.15f, 0.30f, 0.75f, 1}},   {"Rings", Rings, {0.05f, 0.05f, 0.06f, 1}},
        {"Chevrons", Chevrons, {0.70f, 0.10f, 0.10f, 1}}, {"Stars", Stars, {0.95f, 0.80f, 0.25f, 1}},
    };
    std::vector<std::shared_ptr<Texture>> textures;
    for (const Pattern& pattern : patterns) textures.push_back(Paint(pattern));
    return textures;
}

std::shared_ptr<Material> TattooMaterial() {
    auto material = std::make_shared<Material>("Tattoo", ShaderKind::kLit);
    material->blendMode = BlendMode::kTransparent;
    material->color = Color::White();
    return material;
}

}  // namespace fp::content
