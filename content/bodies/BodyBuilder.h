#pragma once
// Turns a rig and its part meshes into entities under a model: one entity per bone, and the
// renderers that draw the parts. The fur is drawn in the body's colour (its vertex colours only
// darken it: nose, paws); details (eyes, fangs, horns) and the rider's figure carry their own
// colours in their vertices. Bodies built with one kit share its meshes and materials.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/bodies/BodyKit.h"
#include "content/bodies/PartMesh.h"
#include "content/bodies/Rig.h"
#include "engine/core/Entity.h"
#include "engine/core/math/Color.h"

namespace fp {
class Material;
class SkinnedBodyRenderer;
}

namespace fp::content {

class BodyBuilder {
public:
    enum class Layer { kFur, kDetail, kRider };

    // Builds the rig's bones under `model` at once. Without a kit the body has its own meshes.
    BodyBuilder(Entity& model, const Rig& rig, const std::string& bodyName, Color furColor,
                std::shared_ptr<BodyKit> kit = nullptr);

    // A bone of the rig; the model itself for "".
    Transform& BoneOf(const std::string& path) const;
    // Draws `mesh` following the bone, in the layer's renderer (made on first use).
    void Attach(const std::string& bonePath, Layer layer, const PartMesh& mesh);
    // A point that follows a bone without being animated itself (throw origin, effect parents).
    Transform& Marker(const std::string& bonePath, const std::string& name, Vector3 localPosition);
    // A separate rigid prop on a bone with its own mesh renderer, drawn in the detail colours
    // (the weapon that is shown once unlocked).
    Entity& Prop(const std::string& bonePath, const std::string& name, const PartMesh& mesh);

    // The fur, then the rider; null entries are left out. Details are not painted over.
    std::vector<Ref<SkinnedBodyRenderer>> PaintedRenderers() const;

private:
    SkinnedBodyRenderer& EnsureRenderer(Layer layer);
    std::shared_ptr<Mesh> NextMesh(const std::string& name, const PartMesh& mesh);

    Entity& model_;
    std::string bodyName_;
    Color furColor_;
    std::unordered_map<std::string, Ref<Transform>> bones_;
    SkinnedBodyRenderer* fur_ = nullptr;
    SkinnedBodyRenderer* detail_ = nullptr;
    SkinnedBodyRenderer* rider_ = nullptr;
    std::shared_ptr<BodyKit> kit_;
    std::size_t nextPart_ = 0;
};

}  // namespace fp::content
