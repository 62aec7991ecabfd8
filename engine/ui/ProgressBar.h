#pragma once
// A bar showing a fraction 0..1 through the fill of an image. The fraction is clamped when set,
// so code that adds to it every frame can never push it past the ends.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace fp {

class Image;

class ProgressBar : public Component {
public:
    float fillAmount() const { return fillAmount_; }
    // Clamped into 0..1; NaN reads as 0.
    void SetFillAmount(float amount);

    // The image it fills; the image on the same entity unless set. The image becomes a filled
    // image and takes the bar's current fill.
    Image* fillImage() const;
    void SetFillImage(Image* image);

private:
    void Apply();

    float fillAmount_ = 1;
    Ref<Image> image_;
    bool imageChosen_ = false;
};

}  // namespace fp
