/*
 * Turns a table of quests into templates for the quest controller and puts loose pickups on the
 * island. AuthorRows writes each quest as a title, a message and a list of goal spots, and
 * AuthorQuestChain makes one QuestData of each row. A QuestData carries a function, and its goals
 * come into being only when that function runs on a quest's root entity: PlaceGoal then finds or
 * makes an entity for each spot and adds the components for its kind. PlaceWorldPickups shares the
 * Build functions for things that belong to no quest.
 */
#include "content/quests/QuestChain.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "content/companions/Companions.h"
#include "content/creatures/Bosses.h"
#include "content/hud/MapIcons.h"
#include "content/world/IslandWorld.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/companions/TamedAnimal.h"
#include "game/environment/Rotate.h"
#include "game/quests/AllQuestsCompleteAction.h"
#include "game/quests/EnemyHuntQuest.h"
#include "game/quests/MateQuest.h"
#include "game/quests/MiniQuest.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestCompleteAction.h"
#include "game/quests/QuestController.h"
#include "game/quests/WaterQuest.h"
#include "game/world/Bonfire.h"
#include "game/world/Collectable.h"
#include "game/world/CollectableMagicItem.h"
#include "game/world/EatingItem.h"
#include "game/world/Log.h"
#include "game/world/Weapon.h"

namespace fp::content {
namespace {

using C = CraftItemType;
using K = GoalKind;

// Where things are, from the island's layout.
const IslandLayout& Layout() {
    return IslandWorld::Terrain().layout();
}
// This and the region helpers below take offsets from a region's centre, so a spot moves along
// with its region when the layout changes. The second number runs along the world's z axis, not
// up; heights come from the terrain when a thing is placed.
Vector2 Valley(float dx, float dz) {
    return Layout().valleyCentre + Vector2{dx, dz};
}
Vector2 Lake(float dx, float dz) {
    return Layout().lakeCentre + Vector2{dx, dz};
}
Vector2 Lava(float dx, float dz) {
    return Layout().lavaCentre + Vector2{dx, dz};
}
Vector2 Highland(float dx, float dz) {
    return Layout().highlandCentre + Vector2{dx, dz};
}
Vector2 Forest(float dx, float dz) {
    return Layout().forestCentre + Vector2{dx, dz};
}
// On a bank of the river's stretch that ends at path point `stretch`, `along` of the way down
// it and `across` units from its middle (either side by sign).
Vector2 RiverBank(std::size_t stretch, float along, float across) {
    // The stretch must be at least 1 and a valid index of the path, as both its ends are read
    // unchecked. For a stretch from (0, 0) to (100, 0), along 0.8 and across -20 give (80, 20): 80
    // down the way, then 20 to the side given by the turned unit vector.
    const Vector2 a = Layout().riverPath[stretch - 1], b = Layout().riverPath[stretch];
    const Vector2 way = (b - a).Normalized();
    return a + (b - a) * along + Vector2{way.y, -way.x} * across;
}
// Where the companions build them: the first beside the valley, the second at the forest's edge.
Vector2 Shelter1(float dx, float dz) {
    // Offsets add up: Shelter1(-6, 8) is Valley(19, 33).
    return Valley(25 + dx, 25 + dz);
}
Vector2 Shelter2(float dx, float dz) {
    return Valley(-95 + dx, 70 + dz);
}

// The helpers from here on fill in only what their kind needs. The fire book stands in the item
// field merely because the field needs a value; PlaceGoal reads the item for kMagicItem alone.
GoalSpot Spot(K kind, Vector2 at) {
    return {kind, at, 0, C::kFireBook, ""};
}
GoalSpot Hunt(Vector2 at, const char* creature) {
    return {K::kHunt, at, 0, C::kFireBook, creature};
}
GoalSpot Boss(Vector2 at, const char* creature) {
    return {K::kBoss, at, 0, C::kFireBook, creature};
}
GoalSpot Item(Vector2 at, C item) {
    return {K::kMagicItem, at, 0, item, ""};
}
// The number means a shelter for logs and an animal, 1 to 3, for taming and riding.
GoalSpot Numbered(K kind, Vector2 at, int number) {
    return {kind, at, number, C::kFireBook, ""};
}

// Takes the shelter's place as a function so that one ring of offsets serves both shelters: the
// first log of shelter 1 lies at Valley(3, 31). The array is sized by kLogsPerShelter, so raising
// that above the five offsets written here would fill up with zeros and put the extra logs on the
// shelter's own spot.
std::vector<GoalSpot> Logs(int shelter, Vector2 (*near)(float, float)) {
    std::vector<GoalSpot> logs;
    const Vector2 offsets[kLogsPerShelter] = {{-22, 6}, {14, -18}, {20, 16}, {-16, -20}, {4, 24}};
    for (Vector2 o : offsets) logs.push_back(Numbered(K::kLog, near(o.x, o.y), shelter));
    return logs;
}

// The rows stand in the order in which the controller gets them. Each Tame row comes before the
// Ride row with the same number, and each boss before its Super form. Spots given as bare numbers,
// such as {220, 300}, are world places and do not move with a region. The last row has an empty
// message because the end of the whole chain has an action of its own.
std::vector<QuestRow> AuthorRows() {
    std::vector<QuestRow> rows = {
        {"Hunt a Rabbit in the Valley", true, "Well hunted!", {Hunt(Valley(35, 12), "Rabbit")}},
        {"Find the Weapon in the Pine Forest",
         true,
         "You can fight now!",
         {Spot(K::kWeapon, Forest(0, 0))}},
        {"Drink at the Great Lake", true, "Thirst quenched!", {Spot(K::kDrink, Lake(0, 25))}},
        {"Find Your Mate", true, "Your mate follows you!", {Spot(K::kMate, Valley(65, -55))}},
        {"Build the First Shelter from Logs", true, "Your shelter stands!", Logs(1, Shelter1)},
        {"Eat Berries",
         true,
         "Hunger gone!",
         {Spot(K::kFood, Valley(-45, 20)), Spot(K::kFood, Valley(-35, -30)),
          Spot(K::kFood, Valley(10, -55))}},
        {"Collect Mushrooms at the Forest's Edge",
         true,
         "Throw mushrooms to tame animals!",
         {Spot(K::kMushroom, Forest(95, 105)), Spot(K::kMushroom, Forest(80, 130)),
          Spot(K::kMushroom, Forest(110, 70)), Spot(K::kMushroom, Forest(60, 90)),
          Spot(K::kMushroom, Forest(125, 120))}},
        {"Tame the Elk with a Mushroom",
         true,
         "The elk is yours!",
         {Numbered(K::kTame, Valley(45, -95), 1)}},
        {"Ride the Elk", true, "Off you go!", {Numbered(K::kRide, Shelter1(-6, 8), 1)}},
        {"Build the Second Shelter", true, "A second home!", Logs(2, Shelter2)},
        {"Hunt a Deer and Eat It",
         true,
         "A fine meal!",
         {{K::kHuntAndEat, Valley(-80, 95), 0, C::kFireBook, "Deer"}}},
        {"Tame the Woolly Rhino",
         true,
         "The rhino is yours!",
         {Numbered(K::kTame, Highland(-130, 110), 2)}},
        {"Ride the Woolly Rhino", true, "Charge!", {Numbered(K::kRide, Shelter1(0, 8), 2)}},
        {"Find the Fire Book, Potion and Mushroom by the Lava",
         true,
         "Fireball can be crafted!",
         {Item(Lava(75, -10), C::kFireBook), Item(Lava(60, -55), C::kFirePotion),
          Item(Lava(20, -75), C::kFireMushroom)}},
        {"Tame the Great Eagle",
         true,
         "The eagle is yours!",
         {Numbered(K::kTame, Lava(170, -40), 3)}},
        {"Ride the Great Eagle", true, "Fly high!", {Numbered(K::kRide, Shelter1(6, 8), 3)}},
        {"Find the Electricity Book, Potion and Stone by the River",
         true,
         "Electricity can be crafted!",
         {Item(RiverBank(2, 0.8f, -20), C::kElectricityBook),
          Item(RiverBank(3, 0.15f, -24), C::kElectricityPotion),
          Item(RiverBank(2, 0.55f, 22), C::kElectricityStone)}},
        {"Find the Invincibility Book, Potion and Grass in the Hills",
         true,
         "Invincibility can be crafted!",
         {Item({40, 420}, C::kInvincibilityBook), Item({80, 450}, C::kInvincibilityPotion),
          Item({10, 460}, C::kInvincibilityGrass)}},
        {"Find the Ice Book, Potion and Magic Snow in the Highland",
         true,
         "Ice ball can be crafted!",
         {Item(Highland(-20, 30), C::kIceBook), Item(Highland(30, 10), C::kIcePotion),
          Item(Highland(0, -35), C::kIceMagicSnow)}},
        {"Defeat the Mammoth", true, "The mammoth falls!", {Boss(Highland(40, 40), "MammothBoss")}},
        {"Defeat the Dragon", true, "The dragon falls!", {Boss(Lava(90, 40), "DragonBoss")}},
        {"Defeat the Wolf", true, "The wolf falls!", {Boss(Forest(-30, -40), "WolfBoss")}},
        {"Defeat the Sabertooth",
         true,
         "The sabertooth falls!",
         {Boss({220, 300}, "SabertoothBoss")}},
        {"Defeat the Super Mammoth",
         true,
         "The super mammoth falls!",
         {Boss(Highland(-40, -50), "SuperMammothBoss")}},
        {"Defeat the Super Dragon",
         true,
         "The super dragon falls!",
         {Boss(Lava(110, -90), "SuperDragonBoss")}},
        {"Defeat the Super Wolf",
         true,
         "The super wolf falls!",
         {Boss(Forest(40, -60), "SuperWolfBoss")}},
        {"Defeat the Super Sabertooth", true, "", {Boss({260, 340}, "SuperSabertoothBoss")}},
    };
    return rows;
}

// Makes a new material at each call, so the builders below keep the result in a static to share it
// between instances.
std::shared_ptr<Material> Colour(const char* name, Color color) {
    auto material = std::make_shared<Material>(name, ShaderKind::kLit);
    material->color = color;
    return material;
}

// Puts the mesh on a child so that it can be raised or shifted without moving the entity, its
// collider or its place on the ground. Several looks may hang on one entity, as with the stem and
// cap of a mushroom.
void AddLook(Entity& e, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
             Vector3 at = {}) {
    Entity& look = e.scene().CreateEntity("Look", &e.transform());
    look.transform().SetLocalPosition(at);
    look.AddComponent<MeshFilter>().mesh = std::move(mesh);
    look.AddComponent<MeshRenderer>().SetSharedMaterial(std::move(material));
}

// The least reach of a thing the player walks into, in units. The animal runs at 12 units a
// second and turns in a circle about as wide, so a player heading for a small thing passes a
// couple of units beside it as often as not; steering closer means stopping to turn on the spot.
constexpr float kWalkInReach = 2.5f;

// A thing the player's body walks into, reached from `size` or kWalkInReach, whichever is more.
// Every kind shares its meshes and materials across instances, so the renderer draws each kind
// in one instanced run.
Entity& Touchable(Entity& e, const char* tag, float size) {
    // The sizes passed in this code run from 0.8 to 1.5, so each of them ends up at 2.5; a size
    // matters only once it is larger than that.
    const float reach = std::max(size, kWalkInReach);
    e.SetTag(tag);
    // A trigger reports the touch without blocking the way. The centre is raised by half the
    // reach, so at 2.5 the sphere runs from 1.25 below the entity to 3.75 above it.
    e.AddComponent<SphereCollider>(reach, Vector3{0, reach * 0.5f, 0}).SetIsTrigger(true);
    return e;
}

// One of the parts a thing is drawn with, shared by every instance of its kind.
struct LookPart {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    Vector3 at;
};

// Something the player walks into to take: the tag its pick-up is found by, the behaviour
// that takes it, and the parts it is drawn with.
template <typename Pickup>
void BuildPickup(Entity& e, const char* tag, float size, const std::vector<LookPart>& parts) {
    Touchable(e, tag, size);
    e.AddComponent<Pickup>();
    for (const LookPart& part : parts) AddLook(e, part.mesh, part.material, part.at);
}

void BuildMushroom(Entity& e) {
    // Built at the first call and kept, so later mushrooms share these two meshes and materials.
    // The stem is 0.3 high and raised by half of that to stand on the ground.
    static const std::vector<LookPart> parts = {
        {Mesh::Cylinder(0.08f, 0.3f, 8),
         Colour("MushroomStem", {0.92f, 0.88f, 0.78f, 1}),
         {0, 0.15f, 0}},
        {Mesh::Sphere(0.22f, 10, 6), Colour("MushroomCap", {0.8f, 0.12f, 0.1f, 1}), {0, 0.32f, 0}}};
    BuildPickup<Collectable>(e, "Collectable", 0.8f, parts);
}

void BuildFood(Entity& e) {
    static const std::vector<LookPart> parts = {
        {Mesh::Sphere(0.7f, 10, 6), Colour("Bush", {0.2f, 0.45f, 0.18f, 1}), {0, 0.5f, 0}},
        {Mesh::Sphere(0.25f, 8, 5),
         Colour("Berries", {0.55f, 0.05f, 0.35f, 1}),
         {0.3f, 0.9f, 0.3f}}};
    BuildPickup<EatingItem>(e, "EatingItem", 1.2f, parts);
}

void BuildLog(Entity& e, int shelter) {
    e.SetTag("Log");
    // Not built through Touchable: a log has a box of its own, and it is not made a trigger here.
    // The box is 0.6 high and raised by 0.3, so it rests on the ground.
    e.AddComponent<BoxCollider>(Vector3{2.4f, 0.6f, 0.6f}, Vector3{0, 0.3f, 0});
    e.AddComponent<world::Log>().targetShelterNumber = shelter;
    static const auto wood = Colour("Wood", {0.45f, 0.3f, 0.16f, 1});
    static const auto logMesh = Mesh::Box({2.4f, 0.5f, 0.5f});
    AddLook(e, logMesh, wood, {0, 0.3f, 0});
}

void BuildWeapon(Entity& e) {
    Touchable(e, "Weapon", 1.0f);
    e.AddComponent<Weapon>();
    // Turning slowly on the spot, so it reads as something to take.
    e.AddComponent<Rotate>().speed = 60;
    static const auto bone = Colour("Bone", {0.9f, 0.86f, 0.72f, 1});
    static const auto boneMesh = Mesh::Capsule(0.12f, 1.2f, 8);
    AddLook(e, boneMesh, bone, {0, 0.3f, 0});
}

void BuildMagicItem(Entity& e, CraftItemType item) {
    Touchable(e, "CollectableMagicItem", 1.0f);
    auto& magic = e.AddComponent<CollectableMagicItem>();
    magic.itemType = item;
    magic.canRotate = true;
    // One look serves all the magic items, books, potions and the rest alike; only itemType tells
    // them apart. To give an item its own look, choose the material and mesh by item, still from
    // shared ones.
    static const auto glow = Colour("MagicItem", {0.6f, 0.4f, 1.0f, 1});
    static const auto itemMesh = Mesh::Box({0.5f, 0.6f, 0.2f});
    AddLook(e, itemMesh, glow, {0, 0.8f, 0});
}

void BuildBonfire(Entity& e) {
    Touchable(e, "Bonfire", 1.5f);
    // The flames are a child of their own so that they can be switched on and off apart from the
    // wood. They start switched off and exist before the Bonfire component is added.
    Entity& flames = e.scene().CreateEntity("Flames", &e.transform());
    auto& fire = flames.AddComponent<ParticleSystem>();
    fire.startColor = {1.0f, 0.5f, 0.1f, 1};
    // With lifetimes of 0.7 seconds on average, about 28 particles are alive at a time. The
    // negative gravity below lets them rise.
    fire.emissionRate = 40;
    fire.startLifetime = ParticleRange(0.5f, 0.9f);
    fire.startSpeed = ParticleRange(1.0f, 2.0f);
    fire.startSize = ParticleRange(0.3f);
    fire.gravityModifier = -0.3f;
    flames.SetActive(false);
    e.AddComponent<Bonfire>();
    // A separate material from the one in BuildLog, though name and colour agree, so a change of
    // colour here does not reach the logs.
    static const auto wood = Colour("Wood", {0.45f, 0.3f, 0.16f, 1});
    static const auto bonfireMesh = Mesh::Cylinder(0.9f, 0.3f, 8);
    AddLook(e, bonfireMesh, wood, {0, 0.15f, 0});
}

// A goal standing at its place in the world, below the quest entity.
Entity& PlaceGoal(Entity& quest, const GoalSpot& goal) {
    Scene& scene = quest.scene();
    const IslandTerrain& terrain = IslandWorld::Terrain();
    // The spot's y is the world's z; the terrain gives the height.
    Vector3 at = terrain.GroundPoint(goal.at.x, goal.at.y);
    // The drinking place is set at the height of the lake's surface instead of the ground's.
    if (goal.kind == K::kDrink) at.y = Layout().lakeLevel;
    Entity* e = nullptr;
    // The next steps choose the entity: a named creature, the mate's template or a tameable
    // animal's. Goals of other kinds leave it null and get a plain entity further down.
    if (!goal.creature.empty()) e = scene.Instantiate(goal.creature, &quest.transform());
    // The mate and the tameable animals are the companions' own, with their bodies and areas.
    if (goal.kind == K::kMate) e = &scene.Instantiate(MateTemplate(), &quest.transform());
    // Numbers count from 1 and the templates from 0, so the rhino, number 2, is template 1. The
    // range check keeps other numbers from reading past the three that are used.
    if ((goal.kind == K::kTame || goal.kind == K::kRide) && goal.number >= 1 && goal.number <= 3) {
        e = &scene.Instantiate(TamedAnimalTemplates()[static_cast<std::size_t>(goal.number - 1)],
                               &quest.transform());
    }
    // Also catches a creature name for which Instantiate gave nothing: the goal then stands as a
    // bare entity with that name.
    if (!e)
        e = &scene.CreateEntity(goal.creature.empty() ? "Goal" : goal.creature, &quest.transform());
    e->transform().SetPosition(at);
    // Each goal gets its MiniQuest here, whatever its kind, before the switch adds the rest.
    e->AddComponent<MiniQuest>();
    // The live quest's goals show on the maps; the quest's end takes them off with it.
    if (goal.kind != K::kBoss && goal.kind != K::kMate) AddMapIcon(*e, MapIconKind::kGoal);
    // There is no default case, so a new GoalKind without one would get its MiniQuest and map icon
    // but nothing that makes it a task.
    switch (goal.kind) {
        case K::kHunt:
            e->AddComponent<EnemyHuntQuest>().messageToShow = "Well fought!";
            break;
        case K::kBoss:
            // The boss completes its own goal, once, and brings its guards.
            PlaceBossGuards(*e);
            break;
        case K::kHuntAndEat:
            // The same component as for a plain hunt, with eating asked for as well and no message
            // set here.
            e->AddComponent<EnemyHuntQuest>().shouldEatToo = true;
            break;
        case K::kWeapon:
            BuildWeapon(*e);
            break;
        case K::kDrink:
            e->AddComponent<WaterQuest>();
            break;
        case K::kMate:
            e->AddComponent<MateQuest>();
            break;
        case K::kLog:
            BuildLog(*e, goal.number);
            break;
        case K::kFood:
            BuildFood(*e);
            break;
        case K::kMushroom:
            BuildMushroom(*e);
            break;
        case K::kTame:
        case K::kRide:
            // An animal from a template brings its own TamedAnimal, so only its goal is set: true
            // in the Ride rows, false in the Tame rows. A second component would leave two on one
            // entity.
            if (auto* animal = e->GetComponent<TamedAnimal>()) {
                animal->rideGoal = goal.kind == K::kRide;
            } else {
                e->AddComponent<TamedAnimal>().number = goal.number;
            }
            break;
        case K::kMagicItem:
            BuildMagicItem(*e, goal.item);
            break;
    }
    return *e;
}

}  // namespace

const std::vector<QuestRow>& QuestChainRows() {
    // Made at the first call, because the spots are worked out from the island's layout, and kept
    // from then on. The reference stays valid, but a layout changed after that call does not move
    // the goals.
    static const std::vector<QuestRow> rows = AuthorRows();
    return rows;
}

// The function captures the row by value, so it can run long after the caller's row has gone.
// Nothing is placed until it runs, and each run makes a fresh set of goals below the root it is
// given.
QuestData MakeQuestData(const QuestRow& row, bool isLast) {
    return {row.title,
            {"Quest " + row.title, [row, isLast](Entity& root) {
                 root.AddComponent<Quest>().completeOnAllMiniQuests = row.completeOnAllMiniQuests;
                 // An empty message adds no QuestCompleteAction at all, as for the last row, which
                 // gets the AllQuestsCompleteAction below instead.
                 if (!row.messageToShow.empty())
                     root.AddComponent<QuestCompleteAction>().messageToShow = row.messageToShow;
                 if (isLast) root.AddComponent<AllQuestsCompleteAction>();
                 // Goals become children of the root, so they share the quest's life in the scene.
                 for (const GoalSpot& goal : row.goals) PlaceGoal(root, goal);
             }}};
}

// A slow rise of pale yellow sparks: 12 a second living 1.5 seconds on average makes about 18 at a
// time.
Template GoalMarkerEffect() {
    return {"GoalMarker", [](Entity& e) {
                auto& glow = e.AddComponent<ParticleSystem>();
                glow.startColor = {1.0f, 0.9f, 0.3f, 0.8f};
                glow.emissionRate = 12;
                glow.startLifetime = ParticleRange(1.2f, 1.8f);
                glow.startSpeed = ParticleRange(1.5f, 2.5f);
                glow.startSize = ParticleRange(0.25f);
                glow.gravityModifier = -0.1f;
            }};
}

void AuthorQuestChain(QuestController& controller) {
    const std::vector<QuestRow>& rows = QuestChainRows();
    // Clearing first means that a second call replaces the chain instead of doubling it.
    controller.questData.clear();
    for (std::size_t i = 0; i < rows.size(); ++i)
        controller.questData.push_back(MakeQuestData(rows[i], i + 1 == rows.size()));
    controller.particleEffectTemplate = GoalMarkerEffect();
}

namespace {

// Berries, mushrooms and logs are also quest goals, but bonfires are placed from this list alone.
enum class PickupKind { kMushroom, kBerries, kBonfire, kLog };
struct PickupSpot {
    PickupKind kind;
    Vector2 at;
};

// Returns a new list at each call with the same 16 spots, grouped by kind. Both the placing and
// the list of spots below read it, so a pickup added here shows up in both.
std::vector<PickupSpot> PickupSpots() {
    std::vector<PickupSpot> spots;
    for (Vector2 at : {Forest(-40, 30), Forest(30, -20), Valley(-70, 60), Lake(-95, -40),
                       Highland(-90, 60), Lava(90, -120)})
        spots.push_back({PickupKind::kMushroom, at});
    for (Vector2 at : {Valley(-60, -70), Lake(-100, 10), Forest(70, 40), Highland(-110, 140)})
        spots.push_back({PickupKind::kBerries, at});
    for (Vector2 at : {Valley(5, -75), Lake(40, -95), Lava(95, -70), Highland(-60, 80)})
        spots.push_back({PickupKind::kBonfire, at});
    for (Vector2 at : {Forest(20, 40), Valley(-90, -40)}) spots.push_back({PickupKind::kLog, at});
    return spots;
}

}  // namespace

void PlaceWorldPickups(Scene& scene) {
    const IslandTerrain& terrain = IslandWorld::Terrain();
    // The pickups hang below an entity of their own and not below a quest, so the end of a quest
    // does not take them along.
    Entity& parent = scene.CreateEntity("Pickups");
    // Takes a plain function of one entity, which is why BuildLog, with its shelter number, is
    // called separately below.
    auto place = [&](const char* name, Vector2 at, void (*build)(Entity&)) {
        Entity& e = scene.CreateEntity(name, &parent.transform());
        e.transform().SetPosition(terrain.GroundPoint(at.x, at.y));
        build(e);
        AddMapIcon(e, MapIconKind::kPickup);
    };
    for (const PickupSpot& spot : PickupSpots()) {
        switch (spot.kind) {
            case PickupKind::kMushroom:
                place("Mushroom", spot.at, BuildMushroom);
                break;
            case PickupKind::kBerries:
                place("Berries", spot.at, BuildFood);
                break;
            case PickupKind::kBonfire:
                place("Bonfire", spot.at, BuildBonfire);
                break;
            case PickupKind::kLog: {
                // These spare logs count for shelter 1 and, unlike the other pickups, get no map
                // icon.
                Entity& log = scene.CreateEntity("Log", &parent.transform());
                log.transform().SetPosition(terrain.GroundPoint(spot.at.x, spot.at.y));
                BuildLog(log, 1);
                break;
            }
        }
    }
}

// Gives the goals of the whole chain in quest order, whether or not their quest has begun, and
// then the pickups. Spots are listed as written, without heights and without merging equal ones.
// The guards that PlaceGoal adds around a boss are not among them, only the boss's own spot.
std::vector<Vector2> QuestAndPickupSpots() {
    std::vector<Vector2> spots;
    for (const QuestRow& row : QuestChainRows()) {
        for (const GoalSpot& goal : row.goals) spots.push_back(goal.at);
    }
    for (const PickupSpot& spot : PickupSpots()) spots.push_back(spot.at);
    return spots;
}

}  // namespace fp::content
