/*
 * Runs a preview model's animator only while the model is enabled and layers a tattoo over its
 * existing materials. ApplyTatoo is the usual entry: it has AssignMaterial build the model's own
 * material on first use, then swaps the texture on it. That one material is shared by the
 * renderers, so later tattoos need no further pass over them.
 */
#include "game/ui/menus/ShowCaseCharacter.h"

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedBodyRenderer.h"

namespace fp {

void ShowCaseCharacter::OnCreate() {
    if (Animator* animator = GetComponentInChildren<Animator>(true)) {
        animator->SetEnabled(false);
        // The menu may be shown over a paused game.
        animator->updateMode = AnimatorUpdateMode::kUnscaledTime;
        animator->cullingMode = AnimatorCullingMode::kCullCompletely;
    }
}

void ShowCaseCharacter::OnEnable() {
    if (Animator* animator = GetComponentInChildren<Animator>(true)) {
        animator->SetEnabled(true);
        animator->SetTrigger("Idle");
    }
}

void ShowCaseCharacter::OnDisable() {
    if (Animator* animator = GetComponentInChildren<Animator>(true)) animator->SetEnabled(false);
}

void ShowCaseCharacter::AssignMaterial(const Material& material, Vector2 tatooOffset) {
    // The first call fixes the material and offset; later arguments are ignored. Repeating the
    // loop would append another pass to each renderer.
    if (myTatooMat_) return;
    myTatooMat_ = std::make_shared<Material>(material);
    myTatooMat_->mainTextureOffset = tatooOffset;
    for (SkinnedBodyRenderer* renderer :
         entity().GetComponentsInChildren<SkinnedBodyRenderer>(true)) {
        Renderer::MaterialList passes = renderer->sharedMaterials();
        // Shared by the model's parts, so one texture change dresses the whole body.
        passes.push_back(myTatooMat_);
        // The list handed back holds the renderer's existing passes plus the tattoo at the end, so
        // the body's own materials are kept.
        renderer->SetMaterials(std::move(passes));
    }
}

void ShowCaseCharacter::ApplyTatoo(const Material& tatooMat, std::shared_ptr<Texture> tatooTexture,
                                   Vector2 tatooOffset) {
    // Must come first: it guarantees that myTatooMat_ exists before the next line writes through
    // it.
    AssignMaterial(tatooMat, tatooOffset);
    myTatooMat_->mainTexture = std::move(tatooTexture);
}

}  // namespace fp
