#pragma once
// Something drawn with materials. Each material is a pass over the same geometry, in order, so
// an overlay (a tattoo) is appended as one more material and a temporary look (invincibility)
// swaps one.
//
// Sharing: sharedMaterials() are the materials as assigned, possibly shared with other
// renderers; changing them changes every renderer using them. material()/materials() give this
// renderer its own instances: the first call copies each shared material once and puts the copy
// in its place; later calls return the same copies.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Bounds.h"

namespace fp {

class Material;

class Renderer : public Component {
public:
    using MaterialList = std::vector<std::shared_ptr<Material>>;

    const MaterialList& sharedMaterials() const { return materials_; }
    // The passes as given, not copied.
    void SetMaterials(MaterialList materials);
    // The first pass, or null.
    std::shared_ptr<Material> sharedMaterial() const;
    // Replaces the first pass (adds it when there is none); the other passes stay.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own instance of the first pass (null without passes).
    std::shared_ptr<Material> material();
    // This renderer's own instances of every pass.
    const MaterialList& materials();
    int passCount() const { return static_cast<int>(materials_.size()); }

    // World-space box around what is drawn, for culling.
    virtual Bounds worldBounds() const;

    // Set by the drawing code: whether any camera drew this renderer last frame.
    bool isVisible() const { return visible_; }
    void MarkVisible(bool visible) { visible_ = visible; }

    bool castShadows = true;
    bool receiveShadows = true;

private:
    bool IsOwnInstance(const std::shared_ptr<Material>& material) const;
    std::shared_ptr<Material> OwnInstance(const std::shared_ptr<Material>& material);

    MaterialList materials_;
    // Copies this renderer made; held so they are recognised as its own later.
    MaterialList instances_;
    bool visible_ = false;
};

}  // namespace fp
