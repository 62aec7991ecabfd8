/*
 * Turns a rig description into live entities under a model and hangs meshes on them. The
 * constructor creates the bones and records each under its full path; later calls find them
 * through BoneOf, which falls back to the model for an unknown path. Attach adds parts to one of
 * three skinned renderers made on demand, while Prop makes an entity with a renderer of its own.
 * Both get their meshes from the kit under one running part number, so call order matters when
 * bodies share a kit.
 */
#include "content/bodies/BodyBuilder.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedBodyRenderer.h"

namespace fp::content {

namespace {

std::string LastName(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

BodyBuilder::BodyBuilder(Entity& model, const Rig& rig, const std::string& bodyName, Color furColor,
                         std::shared_ptr<BodyKit> kit)
    : model_(model),
      bodyName_(bodyName),
      furColor_(furColor),
      kit_(kit ? std::move(kit) : std::make_shared<BodyKit>()) {
    Scene& scene = model.scene();
    // A parent must come before its children in the rig, because it is looked up among the bones
    // made so far. With "a/b" listed ahead of "a", b would log an error and hang directly on the
    // model.
    for (const Bone& bone : rig.bones()) {
        const auto slash = bone.path.rfind('/');
        Transform& parent =
            slash == std::string::npos ? model.transform() : BoneOf(bone.path.substr(0, slash));
        Entity& entity = scene.CreateEntity(LastName(bone.path), &parent);
        entity.transform().SetLocalPosition(bone.restPosition);
        entity.transform().SetLocalRotation(Quaternion::Euler(bone.restEuler));
        bones_[bone.path] = Ref<Transform>(entity.transform());
    }
}

Transform& BodyBuilder::BoneOf(const std::string& path) const {
    if (path.empty()) return model_.transform();
    auto it = bones_.find(path);
    if (it == bones_.end() || !it->second) {
        // A body recipe naming a bone its rig lacks is an authoring slip: keep building on the
        // model rather than losing the part.
        Log::Error("Body '", bodyName_, "': no bone '", path, "'");
        return model_.transform();
    }
    return *it->second;
}

SkinnedBodyRenderer& BodyBuilder::EnsureRenderer(Layer layer) {
    // Points at the member itself, so storing the new renderer through it below makes later calls
    // for this layer return early.
    SkinnedBodyRenderer** slot = layer == Layer::kFur ? &fur_ : layer == Layer::kDetail ? &detail_ : &rider_;
    if (*slot) return **slot;
    const char* name = layer == Layer::kFur ? "Fur" : layer == Layer::kDetail ? "Details" : "RiderFigure";
    Entity& holder = model_.scene().CreateEntity(name, &model_.transform());
    auto& renderer = holder.AddComponent<SkinnedBodyRenderer>();
    if (layer == Layer::kFur) {
        renderer.SetSharedMaterial(kit_->LitMaterial(bodyName_ + "Fur", furColor_));
    } else if (layer == Layer::kDetail) {
        renderer.SetSharedMaterial(kit_->LitMaterial(bodyName_ + "Details", Color::White()));
    } else {
        renderer.SetSharedMaterial(kit_->LitMaterial(bodyName_ + "Rider", Color::White()));
    }
    *slot = &renderer;
    return renderer;
}

void BodyBuilder::Attach(const std::string& bonePath, Layer layer, const PartMesh& mesh) {
    // An empty mesh leaves before a renderer is made and before a part number is used up.
    if (mesh.Empty()) return;
    const std::string name = bodyName_ + "/" + (bonePath.empty() ? "Model" : LastName(bonePath));
    EnsureRenderer(layer).AddPart(BoneOf(bonePath), NextMesh(name, mesh));
}

std::shared_ptr<Mesh> BodyBuilder::NextMesh(const std::string& name, const PartMesh& mesh) {
    // Attach and Prop draw on the same counter, so bodies sharing a kit should make the same calls
    // in the same order: one extra part shifts the number of each part after it.
    return kit_->PartAt(nextPart_++, name, [&] { return mesh.Build(name); });
}

Transform& BodyBuilder::Marker(const std::string& bonePath, const std::string& name, Vector3 localPosition) {
    Entity& marker = model_.scene().CreateEntity(name, &BoneOf(bonePath));
    marker.transform().SetLocalPosition(localPosition);
    return marker.transform();
}

Entity& BodyBuilder::Prop(const std::string& bonePath, const std::string& name, const PartMesh& mesh) {
    Entity& prop = model_.scene().CreateEntity(name, &BoneOf(bonePath));
    prop.AddComponent<MeshFilter>().mesh = NextMesh(bodyName_ + "/" + name, mesh);
    prop.AddComponent<MeshRenderer>().SetSharedMaterial(
        kit_->LitMaterial(bodyName_ + "Details", Color::White()));
    return prop;
}

std::vector<Ref<SkinnedBodyRenderer>> BodyBuilder::PaintedRenderers() const {
    std::vector<Ref<SkinnedBodyRenderer>> painted;
    // Only layers that already hold a part appear, so ask after the last Attach.
    if (fur_) painted.emplace_back(*fur_);
    if (rider_) painted.emplace_back(*rider_);
    return painted;
}

}  // namespace fp::content
