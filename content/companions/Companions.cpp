/*
 * Builds the shelters, the tameable animals and the player's mate out of entities, colliders and
 * game components. BuildShelters puts two huts on the terrain, gives the first one its standing
 * points and hands both to the controller; BuildShelter makes each hut from logs and roof slabs
 * through AddLog and AddPiece. The animals and the mate are returned as templates instead, whose
 * functions fill in a root entity when they are run.
 */
#include "content/companions/Companions.h"

#include "content/hud/MapIcons.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/bodies/Bodies.h"
#include "content/world/IslandWorld.h"
#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedBodyRenderer.h"
#include "game/companions/Mate.h"
#include "game/companions/Shelter.h"
#include "game/companions/TamedAnimal.h"
#include "game/companions/TamedAnimalArea.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/MyDataController.h"
#include "game/player/PlayerModelDetails.h"

namespace fp::content {

namespace {

constexpr float kLogRadius = 0.22f;

std::shared_ptr<Material> Wood() {
    // Made on the first call and shared from then on, so changing its colour would change every
    // log of every shelter.
    static const std::shared_ptr<Material> wood = [] {
        auto m = std::make_shared<Material>("ShelterWood", ShaderKind::kLit);
        m->color = {0.50f, 0.34f, 0.20f, 1};
        return m;
    }();
    return wood;
}

std::shared_ptr<Material> Thatch() {
    static const std::shared_ptr<Material> thatch = [] {
        auto m = std::make_shared<Material>("ShelterThatch", ShaderKind::kLit);
        m->color = {0.62f, 0.55f, 0.30f, 1};
        return m;
    }();
    return thatch;
}

// A piece of the hut with its collider; its look is a child scaled from a unit mesh.
Entity& AddPiece(Scene& scene, Shelter& shelter, const std::string& name, Vector3 centre,
                 Quaternion rotation, const std::shared_ptr<Mesh>& mesh, Vector3 meshScale,
                 std::shared_ptr<Material> material) {
    // The piece itself stays unscaled and only its child "Look" is stretched, so a collider added
    // to the returned entity can be given its size in plain units.
    Entity& piece = scene.CreateEntity(name, &shelter.transform());
    piece.transform().SetLocalPosition(centre);
    piece.transform().SetLocalRotation(rotation);
    Entity& look = scene.CreateEntity("Look", &piece.transform());
    look.transform().SetLocalScale(meshScale);
    look.AddComponent<MeshFilter>().mesh = mesh;
    look.AddComponent<MeshRenderer>().SetSharedMaterial(std::move(material));
    return piece;
}

// One log of the hut, from `a` to `b` in the shelter's space.
void AddLog(Scene& scene, Shelter& shelter, const std::string& name, Vector3 a, Vector3 b) {
    // One cylinder of length 1 serves all logs; the look's y scale stretches it to the log's
    // length and leaves the radius alone.
    static const std::shared_ptr<Mesh> log = Mesh::Cylinder(kLogRadius, 1.0f, 7);
    const Vector3 along = b - a;
    const float length = along.Magnitude();
    // The cylinder runs along Y about its centre, so the piece sits at the midpoint and turns from
    // up to the log's direction. The two ends must differ, or the division by length fails.
    Entity& piece = AddPiece(scene, shelter, name, (a + b) * 0.5f,
                             Quaternion::FromToRotation(Vector3::Up(), along / length), log,
                             {1, length, 1}, Wood());
    piece.AddComponent<CapsuleCollider>(kLogRadius, length);
}

}  // namespace

Shelter& BuildShelter(Scene& scene, int number, Vector3 ground, float yaw) {
    Entity& root = scene.CreateEntity("Shelter" + std::to_string(number));
    // The pieces are placed in the root's space, so this position and yaw carry the whole hut; all
    // coordinates below are local, with y = 0 at the ground point.
    root.transform().SetPosition(ground);
    root.transform().SetEulerAngles({0, yaw, 0});
    auto& shelter = root.AddComponent<Shelter>();
    shelter.shelterNumber = number;
    AddMapIcon(root, MapIconKind::kShelter);
    // 4 x 3 units, 2.8 high at the ridge, 18 pieces (five logs): posts, walls, ridge, roof.
    constexpr float hx = 2.0f, hz = 1.5f, wall = 1.6f, ridge = 2.8f;
    int n = 0;
    // Numbers the pieces in the order they are made, Piece0 to Piece17: four posts, nine wall
    // logs, the ridge, two rafters and two roof halves. Reordering the calls renames the pieces.
    auto name = [&n] { return "Piece" + std::to_string(n++); };
    for (float x : {-hx, hx}) {
        for (float z : {-hz, hz}) AddLog(scene, shelter, name(), {x, 0, z}, {x, wall, z});
    }
    // Three courses of logs close the back and both sides. The side at +hz gets none and stays
    // open as the front, which is where BuildShelters puts the standing points.
    for (float y : {0.3f, 0.8f, 1.3f}) {
        AddLog(scene, shelter, name(), {-hx, y, -hz}, {hx, y, -hz});
        AddLog(scene, shelter, name(), {-hx, y, -hz}, {-hx, y, hz});
        AddLog(scene, shelter, name(), {hx, y, -hz}, {hx, y, hz});
    }
    AddLog(scene, shelter, name(), {-hx, ridge, 0}, {hx, ridge, 0});
    // The rafters rise from the tops of the two front posts to the ends of the ridge; the back has
    // none.
    AddLog(scene, shelter, name(), {-hx, wall, hz}, {-hx, ridge, 0});
    AddLog(scene, shelter, name(), {hx, wall, hz}, {hx, ridge, 0});
    // The roof's two halves, sloping from the ridge down over the long walls.
    static const std::shared_ptr<Mesh> slab = Mesh::Box({1, 1, 1});
    // Length of the roof's slope from wall top to ridge: with 1.5 across and 1.2 up it is about
    // 1.92, at a slope of about 38.7 degrees.
    const float run = std::sqrt(hz * hz + (ridge - wall) * (ridge - wall));
    const float slope = std::atan2(ridge - wall, hz) * 57.2957795f;
    for (float side : {-1.0f, 1.0f}) {
        // The extra 0.6 lets the roof stick out 0.3 past each end of the ridge, and the extra 0.3
        // lengthens each half along its slope.
        const Vector3 size{2 * hx + 0.6f, 0.12f, run + 0.3f};
        // Each half is centred midway between ridge and wall, at z = 0.75 or -0.75, and raised by
        // 0.15 so that it lies over the logs. The sign of the turn follows the side, so both
        // halves fall away from the ridge.
        Entity& half = AddPiece(scene, shelter, name(), {0, (ridge + wall) * 0.5f + 0.15f, side * hz * 0.5f},
                                Quaternion::Euler({side * slope, 0, 0}), slab, size, Thatch());
        half.AddComponent<BoxCollider>(size);
    }
    return shelter;
}

void BuildShelters(Scene& scene, GameController& controller) {
    const IslandTerrain& terrain = IslandWorld::Terrain();
    const Vector2 valley = terrain.layout().valleyCentre;
    const Vector2 first = valley + Vector2{25, 25};
    Shelter& home = BuildShelter(scene, 1, terrain.GroundPoint(first.x, first.y), 200);
    // The animals' standing points in front of the hut. They stand outside the hut's own tree: a
    // hut not built yet is inactive, and an animal would circle a point that never triggers.
    Entity& points = scene.CreateEntity("StandingPoints");
    for (int i = 0; i < 3; ++i) {
        Entity& stand = scene.CreateEntity("StandingPoint", &points.transform());
        stand.SetTag(Shelter::kStandingPointTag);
        // Gives x = -7, 0 and 7, in a row 8 units out from the hut's centre on its open side.
        const Vector3 local{7.0f * static_cast<float>(i) - 7, 0, 8};
        const Vector3 world = home.transform().TransformPoint(local);
        // Only x and z of the turned point are used; the height is read from the terrain again, so
        // the points follow sloping ground instead of the hut's floor level.
        stand.transform().SetPosition(terrain.GroundPoint(world.x, world.z));
        // The box is centred 1 above the point and is 2 high, so it starts at the ground.
        stand.AddComponent<BoxCollider>(Vector3(3, 2, 3), Vector3(0, 1, 0)).SetIsTrigger(true);
        home.standingPointsTransforms.emplace_back(stand.transform());
    }
    const Vector2 second = valley + Vector2{-95, 70};
    Shelter& forest = BuildShelter(scene, 2, terrain.GroundPoint(second.x, second.y), 130);
    // Listed in the order of their numbers, shelter 1 first. Only the first has standing points.
    controller.shelters = {Ref<Shelter>(home), Ref<Shelter>(forest)};
}

std::vector<Template> TamedAnimalTemplates() {
    struct Kind {
        float length, height, areaRadius, runningModelYPos;
    };
    // The eagle flies low over the ground when it runs.
    const Kind kinds[] = {{2.6f, 1.9f, 10, 0}, {3.0f, 1.7f, 10, 0}, {2.2f, 1.2f, 10, 1.0f}};
    // Matched to the kinds above by index, so both lists must keep the same order and there must
    // be at least three bodies.
    std::vector<Template> bodies = TameableBodies();
    std::vector<Template> templates;
    for (int i = 0; i < 3; ++i) {
        const Kind kind = kinds[i];
        const Template body = bodies[static_cast<std::size_t>(i)];
        // The index, kind and body are captured by value because the function runs after this one
        // has returned and its locals are gone.
        templates.push_back({"Tamed" + body.name, [i, kind, body](Entity& root) {
                                 Scene& scene = root.scene();
                                 // Raised by half its height so the box stands on the root's
                                 // origin: a height of 1.9 puts the centre at 0.95.
                                 root.AddComponent<BoxCollider>(Vector3{1.1f, kind.height, kind.length},
                                                                Vector3{0, kind.height / 2, 0});
                                 auto& rb = root.AddComponent<Rigidbody>();
                                 rb.SetConstraints(RigidbodyConstraints::kFreezeRotation);
                                 rb.SetIsKinematic(true);
                                 scene.Instantiate(body, &root.transform());
                                 Entity& area = scene.CreateEntity("TamingArea", &root.transform());
                                 area.SetTag("TamedAnimalArea");
                                 area.AddComponent<SphereCollider>(kind.areaRadius).SetIsTrigger(true);
                                 area.AddComponent<TamedAnimalArea>();
                                 Entity& ride = scene.CreateEntity("RideArea", &root.transform());
                                 ride.SetTag("TamedAnimalRideArea");
                                 // The riding trigger reuses the body length as its radius, so it
                                 // lies well inside the taming one: 2.6 against 10 for the first
                                 // kind.
                                 ride.AddComponent<SphereCollider>(kind.length).SetIsTrigger(true);
                                 auto& animal = root.AddComponent<TamedAnimal>();
                                 // Numbers start at 1 while the lists here start at 0.
                                 animal.number = i + 1;
                                 animal.runningModelYPos = kind.runningModelYPos;
                                 AddMapIcon(root, MapIconKind::kTamed);
                             }});
    }
    return templates;
}

// The saved character and tattoo are read inside the function, so a mate shows the choice in force
// when it is made, not when the template was asked for.
Template MateTemplate() {
    return {"Mate", [](Entity& root) {
                Scene& scene = root.scene();
                root.SetTag("Mate");
                std::vector<Template> bodies = CharacterTemplates();
                int character = MyDataController::GetMyCurrentCharacter();
                // A saved number outside the list falls back to the first body. The corrected
                // value is also the one used for the companion controller and the tattoo lookup
                // below.
                if (character < 0 || character >= static_cast<int>(bodies.size())) character = 0;
                Entity& body = scene.Instantiate(bodies[static_cast<std::size_t>(character)], &root.transform());
                auto* details = body.GetComponent<PlayerModelDetails>();
                if (Animator* animator = body.GetComponentInChildren<Animator>()) {
                    animator->SetController(CompanionControllerFor(character));
                }
                const std::vector<std::shared_ptr<Texture>> tattoos = TattooTextures();
                int tattoo = MyDataController::GetMyCurrentTatoo(character);
                if (tattoo < 0 || tattoo >= static_cast<int>(tattoos.size())) tattoo = 0;
                if (details && !tattoos.empty()) {
                    // A local copy, so the texture is set on this mate's paint and not on the
                    // material the call returned.
                    Material paint(*TattooMaterial());
                    paint.mainTexture = tattoos[static_cast<std::size_t>(tattoo)];
                    for (const Ref<SkinnedBodyRenderer>& renderer : details->myRenderers) {
                        if (!renderer) continue;
                        // The tattoo goes after the body's own materials as one more pass, which
                        // keeps their order and slots unchanged. Each renderer gets a separate
                        // copy of the paint, so altering one later leaves the others alone.
                        Renderer::MaterialList passes = renderer->materials();
                        passes.push_back(std::make_shared<Material>(paint));
                        renderer->SetMaterials(std::move(passes));
                    }
                }
                // The collider's measures come from the body's details; a body without them gets a
                // capsule of radius 0.5 and height 1.8 centred half a unit up.
                const Vector3 centre = details ? details->colliderCenter : Vector3{0, 0.5f, 0};
                const float radius = details ? details->colliderRadius : 0.5f;
                const float height = details ? details->colliderHeight : 1.8f;
                root.AddComponent<CapsuleCollider>(radius, height, centre, 2);
                auto& rb = root.AddComponent<Rigidbody>();
                rb.SetConstraints(RigidbodyConstraints::kFreezeRotation);
                root.AddComponent<Mate>();
                AddMapIcon(root, MapIconKind::kMate);
            }};
}

}  // namespace fp::content
