/*
 * Draws the interface shapes in code, so no image files are loaded for them. Each shape is a
 * signed distance function; Shape samples it over a square texture and Coverage turns the distance
 * into alpha. RegisterSprites then stores each texture under the name the widgets ask for.
 */
#include "content/Sprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "engine/core/ResourceStore.h"
#include "engine/render/Texture.h"

namespace fp::content {
namespace {

constexpr int kSize = 128;

// Coverage from a signed distance (pixels, negative inside), with a one-pixel soft edge.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

// Samples at pixel centres with the origin in the middle of the texture: x = 0 gives -63.5 and x =
// 127 gives 63.5, so shapes come out symmetric. Colour stays white and only alpha varies, which
// lets a tint show unchanged.
std::shared_ptr<Texture> Shape(const char* name, const std::function<float(float, float)>& distance) {
    auto texture = std::make_shared<Texture>(name, kSize, kSize, Color::Clear());
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            float px = static_cast<float>(x) + 0.5f - kSize / 2.0f;
            float py = static_cast<float>(y) + 0.5f - kSize / 2.0f;
            texture->SetPixel(x, y, {1, 1, 1, Coverage(distance(px, py))});
        }
    }
    return texture;
}

}  // namespace

void RegisterSprites(ResourceStore& resources) {
    // 63 rather than 64, leaving a pixel of margin so the soft edge fades out before the texture
    // ends.
    const float radius = kSize / 2.0f - 1;
    resources.Add<Texture>(kDiscSprite, Shape(kDiscSprite, [radius](float x, float y) {
                               return std::hypot(x, y) - radius;
                           }));
    // A band 5 pixels either side of radius 58, so it spans 53 to 63 and shares the disc's outer
    // edge.
    resources.Add<Texture>(kRingSprite, Shape(kRingSprite, [radius](float x, float y) {
                               return std::fabs(std::hypot(x, y) - (radius - 5)) - 5;
                           }));
    resources.Add<Texture>(kRoundedBoxSprite, Shape(kRoundedBoxSprite, [radius](float x, float y) {
                               const float corner = 28, half = radius;
                               // Folds all four quadrants into one and measures from the inner
                               // box, whose half size is 63 - 28 = 35. Past it on both axes the
                               // distance rounds the corner; elsewhere the larger axis decides.
                               float qx = std::fabs(x) - (half - corner), qy = std::fabs(y) - (half - corner);
                               float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
                               return outside + std::min(std::max(qx, qy), 0.0f) - corner;
                           }));
}

}  // namespace fp::content
