/*
 * Builds the stage on which the character editor shows its animals and gives the editor its
 * references to it. Everything hangs below one inactive stage entity: the pedestal, a turntable
 * carrying the models, a lamp and a camera. The camera draws into a texture that the scene's
 * resources also hold under a name, which is how a page can show the picture without knowing the
 * camera. The layer is set last, over the finished tree.
 */
#include "content/menus/Showcase.h"

#include <algorithm>
#include <memory>

#include "content/menus/Turntable.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/player/PlayerModelDetails.h"
#include "game/ui/menus/CharacterEditor.h"
#include "game/ui/menus/ShowCaseCharacter.h"

namespace fp::content::menus {
namespace {

// Body length (the collider's height) the models are scaled to.
constexpr float kShownLength = 1.4f;
// Far beyond the island and the game camera's far plane.
const Vector3 kStagePlace{-6000, 400, -6000};

// Recurses through children of children, so the nested parts of a model get the layer too and not
// just its root.
void SetLayerBelow(Entity& e, int layer) {
    e.SetLayer(layer);
    for (int i = 0; i < e.childCount(); ++i) SetLayerBelow(e.GetChild(i), layer);
}

void AddMesh(Entity& e, std::shared_ptr<Mesh> mesh, Color colour) {
    e.AddComponent<MeshFilter>().mesh = std::move(mesh);
    auto material = std::make_shared<Material>(e.name());
    material->color = colour;
    e.AddComponent<MeshRenderer>().SetMaterials({material});
}

}  // namespace

Entity& BuildShowcase(Scene& scene, CharacterEditor& editor, const std::vector<Template>& bodies) {
    scene.layers().SetName(kShowcaseLayer, kShowcaseLayerName);
    Entity& stage = scene.CreateEntity("ShowcaseStage");
    stage.SetActive(false);
    stage.transform().SetPosition(kStagePlace);

    Entity& pedestal = scene.CreateEntity("Pedestal", &stage.transform());
    // Half the cylinder's 0.4 height below the stage's origin, so that a mesh centred on its own
    // origin has its top at height 0, where the models are put.
    pedestal.transform().SetLocalPosition({0, -0.2f, 0});
    AddMesh(pedestal, Mesh::Cylinder(1.1f, 0.4f, 40), {0.58f, 0.64f, 0.72f, 1});
    Entity& rim = scene.CreateEntity("Rim", &stage.transform());
    rim.transform().SetLocalPosition({0, -0.5f, 0});
    AddMesh(rim, Mesh::Cylinder(1.2f, 0.25f, 40), {0.25f, 0.33f, 0.45f, 1});

    Entity& turntable = scene.CreateEntity("Turntable", &stage.transform());
    turntable.AddComponent<Turntable>();
    turntable.transform().SetLocalEulerAngles({0, 200, 0});
    // Sized before the loop so that entry i of the editor's list belongs to bodies[i].
    editor.characters.resize(bodies.size());
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        Entity& model = scene.Instantiate(bodies[i], &turntable.transform());
        model.transform().SetLocalPosition(Vector3::Zero());
        // The fox and the bear fill the view alike.
        if (const auto* details = model.GetComponent<PlayerModelDetails>()) {
            // A body 2 high gets 1.4 / 2 = 0.7. One 0.5 high would need 2.8 but is held at 1.8,
            // and so is shown 0.9 high.
            const float scale = std::clamp(kShownLength / details->colliderHeight, 0.6f, 1.8f);
            model.transform().SetLocalScale({scale, scale, scale});
        }
        model.SetActive(false);
        editor.characters[i].model =
            Ref<ShowCaseCharacter>(model.AddComponent<ShowCaseCharacter>());
    }

    Entity& lamp = scene.CreateEntity("Lamp", &stage.transform());
    lamp.transform().SetLocalPosition({1.5f, 3.0f, -2.5f});
    auto& light = lamp.AddComponent<Light>();
    light.type = LightType::kPoint;
    light.range = 9;
    light.intensity = 0.6f;

    Entity& eye = scene.CreateEntity("ShowcaseCamera", &stage.transform());
    eye.transform().SetLocalPosition({0, 1.3f, -3.4f});
    // The target is a world point, while the position above is local to the stage, hence the added
    // kStagePlace. The eye looks down by 0.85 over 3.4 units, about 14 degrees.
    eye.transform().LookAt(kStagePlace + Vector3{0, 0.45f, 0});
    auto& camera = eye.AddComponent<Camera>();
    camera.fieldOfView = 32;
    camera.nearClip = 0.1f;
    camera.farClip = 30;
    camera.clear = CameraClear::kSolidColor;
    camera.backgroundColor = {0.16f, 0.23f, 0.34f, 1};
    camera.cullingMask = LayerMask{1} << kShowcaseLayer;
    auto view =
        std::make_shared<RenderTexture>(kShowcaseView, kShowcaseViewSize, kShowcaseViewSize);
    scene.resources().Add<RenderTexture>(kShowcaseView, view);
    camera.targetTexture = view;

    // Must follow the last child, as it reaches only what exists by now. The camera's mask is bit
    // 12 alone, so a part left on another layer would not be drawn.
    SetLayerBelow(stage, kShowcaseLayer);
    editor.showcaseStage = Ref<Entity>(stage);
    return stage;
}

}  // namespace fp::content::menus
