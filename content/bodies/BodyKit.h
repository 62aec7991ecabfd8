#pragma once
// The meshes and materials of one kind of body, made by the first builder that dresses it and
// handed to every later one, so that all bodies of a kind draw their parts from the same meshes
// with the same materials and the renderer merges them into instanced runs. A kit serves one
// recipe: the bodies built with it attach the same parts in the same order.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math/Color.h"

namespace fp {
class Material;
class Mesh;
}  // namespace fp

namespace fp::content {

class BodyKit {
public:
    using MakeMesh = std::function<std::shared_ptr<Mesh>()>;

    // The mesh of a body's `index`th part: the one an earlier body made, or made now. A part
    // named otherwise than before (a recipe that varies between bodies) gets its own mesh.
    std::shared_ptr<Mesh> PartAt(std::size_t index, const std::string& name, const MakeMesh& make);
    // A lit material of that name and colour, made once.
    std::shared_ptr<Material> LitMaterial(const std::string& name, Color color);

    std::size_t partCount() const { return parts_.size(); }

private:
    struct Part {
        std::string name;
        std::shared_ptr<Mesh> mesh;
    };
    std::vector<Part> parts_;
    std::vector<std::shared_ptr<Material>> materials_;
};

}  // namespace fp::content
