/*
 * Works out how many pixels one layout unit covers and, from that, how large the canvas is in
 * layout units. Both follow from pixelSize(), so an explicit pixel size overrides the screen in
 * every result, and nothing is cached. Enabling and disabling keep the canvas in the live list of
 * its kind.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/LiveComponents.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"

namespace fp {

Vector2 Canvas::pixelSize() const {
    if (pixelSizeOverride_) return *pixelSizeOverride_;
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

float Canvas::scaleFactor() const {
    if (scaleMode == ScaleMode::kConstantPixelSize) {
        return constantScaleFactor > 0 ? constantScaleFactor : 1.0f;
    }
    const Vector2 pixels = pixelSize();
    // Written as a negated test so that NaN sizes also end up at scale 1 instead of reaching the
    // logarithms.
    if (!(referenceResolution.x > 0 && referenceResolution.y > 0 && pixels.x > 0 &&
          pixels.y > 0)) {
        return 1;
    }
    // A 2560x720 window against 1280x720 gives logs 1 and 0; a match of 0.5 blends them to 0.5, so
    // the scale is 2^0.5, about 1.41.
    const float widthLog = std::log2(pixels.x / referenceResolution.x);
    const float heightLog = std::log2(pixels.y / referenceResolution.y);
    return std::exp2(math::Lerp(widthLog, heightLog, math::Clamp01(matchWidthOrHeight)));
}

Vector2 Canvas::size() const { return pixelSize() / scaleFactor(); }

void Canvas::OnEnable() { LiveComponents<Canvas>::Join(*this); }
void Canvas::OnDisable() { LiveComponents<Canvas>::Leave(*this); }

Canvas* FindFirstCanvas(const Scene& scene) {
    for (Canvas* canvas : scene.FindObjectsOfType<Canvas>()) {
        if (canvas->enabled()) return canvas;
    }
    return nullptr;
}

}  // namespace fp
