#pragma once
// The root of a screen-space UI: covers the whole window and scales its layout units so a layout
// authored for one reference resolution fits any window. Canvases draw and take pointers by sort
// order (higher on top); inside a canvas, later entities in the hierarchy are on top.
// A canvas below another canvas still covers the whole screen; it only has its own sort order.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"

namespace fp {

class Scene;

class Canvas : public Component {
public:
    enum class ScaleMode {
        kConstantPixelSize,  // one layout unit is constantScaleFactor pixels
        kScaleWithScreenSize,
    };

    int sortOrder = 0;
    ScaleMode scaleMode = ScaleMode::kScaleWithScreenSize;
    Vector2 referenceResolution{1280, 720};
    // 0 fits the width to the reference, 1 the height; between, a logarithmic blend, so a wider
    // and a taller window of the same area get the same scale at 0.5.
    float matchWidthOrHeight = 0.5f;
    float constantScaleFactor = 1;

    // Pixels per layout unit.
    float scaleFactor() const;
    // The window size in pixels: the explicit size when set, else the screen's.
    Vector2 pixelSize() const;
    void SetPixelSize(Vector2 pixels) { pixelSizeOverride_ = pixels; }
    void ClearPixelSize() { pixelSizeOverride_.reset(); }
    // The canvas in layout units (origin bottom-left).
    Vector2 size() const;
    Rect ScreenRect() const { return Rect(Vector2::Zero(), pixelSize()); }

protected:
    // Live canvases are listed, so drawing and pointer routing never search the scene for them.
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<Vector2> pixelSizeOverride_;
};

// The first enabled canvas on an active entity, in hierarchy order; null when there is none.
Canvas* FindFirstCanvas(const Scene& scene);

}  // namespace fp
