/*
 * Stores a clamped fraction and pushes it into the chosen image after each change, forcing that
 * image to the filled type.
 */
#include "engine/ui/ProgressBar.h"

#include "engine/core/Entity.h"
#include "engine/ui/Image.h"

namespace fp {

void ProgressBar::SetFillAmount(float amount) {
    // NaN fails the first comparison, so it lands on 0.
    fillAmount_ = amount >= 0 ? (amount <= 1 ? amount : 1.0f) : 0.0f;
    Apply();
}

Image* ProgressBar::fillImage() const {
    if (imageChosen_) return image_.Get();
    return GetComponent<Image>();
}

void ProgressBar::SetFillImage(Image* image) {
    image_ = image;
    imageChosen_ = true;
    Apply();
}

void ProgressBar::Apply() {
    Image* image = fillImage();
    if (image == nullptr) return;
    image->type = Image::Type::kFilled;
    image->SetFillAmount(fillAmount_);
}

}  // namespace fp
