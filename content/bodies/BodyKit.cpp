/*
 * Keeps meshes by build order: the first body appends each part as it asks for it, and later
 * bodies giving the same index and name get that mesh back without `make` running.
 */
#include "content/bodies/BodyKit.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace fp::content {

std::shared_ptr<Mesh> BodyKit::PartAt(std::size_t index, const std::string& name,
                                      const MakeMesh& make) {
    if (index < parts_.size()) {
        if (parts_[index].name == name) return parts_[index].mesh;
        return make();
    }
    // Appending here would store the part under a lower index than asked for.
    if (index > parts_.size()) return make();
    auto mesh = make();
    parts_.push_back({name, mesh});
    return mesh;
}

std::shared_ptr<Material> BodyKit::LitMaterial(const std::string& name, Color color) {
    for (const auto& material : materials_) {
        if (material->name == name && material->color == color) return material;
    }
    auto material = std::make_shared<Material>(name, ShaderKind::kLit);
    material->color = color;
    materials_.push_back(material);
    return material;
}

}  // namespace fp::content
