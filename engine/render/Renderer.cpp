/*
 * Manages a renderer's passes and the private copies made from them. Assignments go through
 * SetMaterials, while material() and materials() replace shared entries in materials_ with copies
 * that are also recorded in instances_. That record is how a later call knows not to copy again.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Material.h"

namespace fp {

void Renderer::SetMaterials(MaterialList materials) {
    materials_ = std::move(materials);
    // Forget copies no longer drawn, so a reassigned list starts from what it holds.
    instances_.erase(std::remove_if(instances_.begin(), instances_.end(),
                                    [this](const std::shared_ptr<Material>& m) {
                                        // A copy swapped out is forgotten here; if it is put back
                                        // later it counts as shared, and material() copies it
                                        // again.
                                        return std::find(materials_.begin(), materials_.end(), m) ==
                                               materials_.end();
                                    }),
                     instances_.end());
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    MaterialList list = materials_;
    if (list.empty()) {
        list.push_back(std::move(material));
    } else {
        list.front() = std::move(material);
    }
    // Going through SetMaterials also drops the replaced pass's copy from instances_.
    SetMaterials(std::move(list));
}

std::shared_ptr<Material> Renderer::material() {
    if (materials_.empty()) return nullptr;
    materials_.front() = OwnInstance(materials_.front());
    return materials_.front();
}

const Renderer::MaterialList& Renderer::materials() {
    // Copies are made per pass, not per source: a shared material listed twice ends up as two
    // separate instances.
    for (auto& m : materials_) m = OwnInstance(m);
    return materials_;
}

// Fallback for renderers without geometry: a box of no size at the entity's position.
Bounds Renderer::worldBounds() const {
    return {transform().position(), Vector3::Zero()};
}

bool Renderer::IsOwnInstance(const std::shared_ptr<Material>& material) const {
    return std::find(instances_.begin(), instances_.end(), material) != instances_.end();
}

std::shared_ptr<Material> Renderer::OwnInstance(const std::shared_ptr<Material>& material) {
    // A null pass stays null.
    if (!material || IsOwnInstance(material)) return material;
    auto copy = std::make_shared<Material>(*material);
    instances_.push_back(copy);
    return copy;
}

}  // namespace fp
