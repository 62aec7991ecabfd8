#include "content/world/IslandWorld.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "content/quests/QuestChain.h"
#include "content/world/GroundTint.h"
#include "content/world/IslandRegions.h"
#include "engine/core/HeightGrid.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/ChunkedTerrain.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/environment/ScrollUV.h"

namespace fp::content {
namespace {

struct Palette {
    std::shared_ptr<Material> ground, water, lava, tree, rock, snowRock;
};

// A speckled texture between two colours, so large surfaces do not look flat.
std::shared_ptr<Texture> Speckle(const char* name, Color a, Color b, std::uint64_t seed) {
    Random random(seed);
    auto texture = std::make_shared<Texture>(name, 64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) texture->SetPixel(x, y, Color::Lerp(a, b, random.Range(0.0f, 1.0f)));
    }
    return texture;
}

std::shared_ptr<Material> MakeMaterial(const char* name, ShaderKind kind, Color color) {
    auto material = std::make_shared<Material>(name, kind);
    material->color = color;
    return material;
}

const Palette& Colours() {
    static const Palette palette = [] {
        Palette p;
        p.ground = MakeMaterial("Ground", ShaderKind::kTerrain, Color::White());
        p.ground->mainTexture = Speckle("Grass", {0.27f, 0.46f, 0.19f, 1}, {0.36f, 0.56f, 0.24f, 1}, 1);
        p.ground->SetTexture("highTexture", Speckle("Rock", {0.46f, 0.43f, 0.40f, 1}, {0.62f, 0.60f, 0.57f, 1}, 2));
        p.ground->SetFloat("blendStart", 30);
        p.ground->SetFloat("blendEnd", 45);
        p.water = MakeMaterial("Water", ShaderKind::kWater, {0.18f, 0.42f, 0.62f, 0.8f});
        p.water->blendMode = BlendMode::kTransparent;
        p.water->SetFloat("waveHeight", 0.12f);
        p.lava = MakeMaterial("Lava", ShaderKind::kUnlit, Color::White());
        p.lava->mainTexture = Speckle("Magma", {0.95f, 0.28f, 0.04f, 1}, {1.0f, 0.62f, 0.12f, 1}, 3);
        p.lava->mainTextureScale = {24, 24};
        // Trees carry their bark and foliage colours in their meshes.
        p.tree = MakeMaterial("Tree", ShaderKind::kLit, Color::White());
        p.rock = MakeMaterial("Rock", ShaderKind::kLit, {0.48f, 0.47f, 0.45f, 1});
        p.snowRock = MakeMaterial("SnowRock", ShaderKind::kLit, {0.86f, 0.88f, 0.92f, 1});
        return p;
    }();
    return palette;
}

Entity& AddVisual(Scene& scene, Transform& parent, const char* name, std::shared_ptr<Mesh> mesh,
                  std::shared_ptr<Material> material, Vector3 localPosition = Vector3::Zero()) {
    Entity& visual = scene.CreateEntity(name, &parent);
    visual.transform().SetLocalPosition(localPosition);
    visual.AddComponent<MeshFilter>().mesh = std::move(mesh);
    visual.AddComponent<MeshRenderer>().SetSharedMaterial(std::move(material));
    return visual;
}

// A solid slab whose top face is the surface at `level`; the player swims or burns on top.
Entity& AddSurface(Scene& scene, const char* name, const char* tag, int layer, Vector3 centre,
                   Vector2 size, float yaw, std::shared_ptr<Material> material) {
    constexpr float kDepth = 4;
    Entity& slab = scene.CreateEntity(name);
    slab.SetTag(tag);
    if (layer >= 0) slab.SetLayer(layer);
    slab.transform().SetPosition({centre.x, centre.y - kDepth / 2, centre.z});
    slab.transform().SetEulerAngles({0, yaw, 0});
    slab.AddComponent<BoxCollider>(Vector3{size.x, kDepth, size.y});
    int cellsX = std::max(1, static_cast<int>(size.x / 24)), cellsZ = std::max(1, static_cast<int>(size.y / 24));
    AddVisual(scene, slab.transform(), "Surface", Mesh::PlaneGrid(size.x, size.y, cellsX, cellsZ),
              std::move(material), {0, kDepth / 2, 0});
    return slab;
}

// The sea as tiles of one shared mesh: tiles out of view are culled and the rest drawn in one
// instanced call, and tiles wholly under the island are left out, where land hides the water.
void AddSea(Scene& scene, const IslandTerrain& terrain, int layer, float side,
            std::shared_ptr<Material> material) {
    constexpr float kDepth = 4;
    constexpr int kTiles = 11, kCellsPerTile = 8;
    const float level = terrain.layout().seaLevel;
    Entity& slab = scene.CreateEntity("Sea");
    slab.SetTag("Water");
    slab.SetLayer(layer);
    slab.transform().SetPosition({0, level - kDepth / 2, 0});
    slab.AddComponent<BoxCollider>(Vector3{side, kDepth, side});
    const float tile = side / kTiles;
    const auto mesh = Mesh::PlaneGrid(tile, tile, kCellsPerTile, kCellsPerTile);
    const float step = terrain.layout().cellSize, half = terrain.layout().HalfSize();
    auto underLand = [&](float x0, float z0) {
        // The ground is flat between its samples, so its lowest point over the tile is one of
        // them; it must clear the highest wave.
        const int i0 = static_cast<int>(std::floor((x0 + half) / step)),
                  i1 = static_cast<int>(std::ceil((x0 + tile + half) / step));
        const int j0 = static_cast<int>(std::floor((z0 + half) / step)),
                  j1 = static_cast<int>(std::ceil((z0 + tile + half) / step));
        for (int j = j0; j <= j1; ++j) {
            for (int i = i0; i <= i1; ++i) {
                if (terrain.HeightAt(i * step - half, j * step - half) < level + 1) return false;
            }
        }
        return true;
    };
    for (int tz = 0; tz < kTiles; ++tz) {
        for (int tx = 0; tx < kTiles; ++tx) {
            const float x0 = -side / 2 + tx * tile, z0 = -side / 2 + tz * tile;
            if (underLand(x0, z0)) continue;
            AddVisual(scene, slab.transform(), "Surface", mesh, material,
                      {x0 + tile / 2, kDepth / 2, z0 + tile / 2});
        }
    }
}

// The river as one ribbon of surface from the lake's edge to the sea, falling with the river's
// level: one mesh, so no two stretches of water overlap where it bends and none lies under the
// lake's surface, where the two would show as a lighter band; the swimmer rides the same
// triangles. It starts on the side of the lake's square surface it leaves by.
void AddRiver(Scene& scene, const IslandTerrain& terrain, int layer, float lakeHalfSide,
              std::shared_ptr<Material> material) {
    const IslandLayout& L = terrain.layout();
    constexpr float kStation = 6;  // units between cross-sections
    // Points along the path at an even spacing, from where it leaves the lake's surface to
    // where it has come down to the sea's.
    auto insideLake = [&](Vector2 p) {
        return std::fabs(p.x - L.lakeCentre.x) < lakeHalfSide &&
               std::fabs(p.y - L.lakeCentre.y) < lakeHalfSide;
    };
    std::vector<Vector2> centres;
    bool atMouth = false;
    for (std::size_t i = 1; i < L.riverPath.size() && !atMouth; ++i) {
        const Vector2 a = L.riverPath[i - 1], b = L.riverPath[i];
        const float length = Vector2::Distance(a, b);
        for (float s = 0; s < length && !atMouth; s += 0.5f) {
            const Vector2 p = a + (b - a) * (s / length);
            if (insideLake(p)) continue;
            atMouth = terrain.RiverLevelAt(p) <= L.seaLevel + IslandTerrain::kRiverMouthDepth;
            if (atMouth || centres.empty() || Vector2::Distance(centres.back(), p) >= kStation)
                centres.push_back(p);
        }
    }
    if (centres.size() < 2) return;
    const float halfWidth = terrain.RiverSurfaceHalfWidth();
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    for (std::size_t i = 0; i < centres.size(); ++i) {
        const Vector2 along =
            (centres[std::min(i + 1, centres.size() - 1)] - centres[i == 0 ? 0 : i - 1])
                .Normalized();
        const Vector2 across{along.y, -along.x};
        const float level = terrain.RiverLevelAt(centres[i]);
        for (float side : {-1.0f, 1.0f}) {
            Vector2 p = centres[i] + across * (side * halfWidth);
            if (i == 0) {
                // Back along the river onto the lake's edge, so the two surfaces meet.
                const Vector2 out = centres[0] - L.lakeCentre;
                const bool onX = std::fabs(out.x) > std::fabs(out.y);
                const float edge = (onX ? L.lakeCentre.x : L.lakeCentre.y) +
                                   std::copysign(lakeHalfSide, onX ? out.x : out.y);
                const float k = (edge - (onX ? p.x : p.y)) / (onX ? along.x : along.y);
                p = p + along * k;
            }
            positions.push_back({p.x, level, p.y});
            uvs.push_back(p * 0.125f);
        }
    }
    std::vector<std::uint32_t> indices;
    std::vector<int> colliderIndices;
    for (std::uint32_t i = 0; i + 1 < centres.size(); ++i) {
        // Left and right of this cross-section and the next; wound to face up.
        const std::uint32_t l0 = 2 * i, r0 = l0 + 1, l1 = l0 + 2, r1 = l0 + 3;
        for (std::uint32_t v : {l0, l1, r0, r0, l1, r1}) {
            indices.push_back(v);
            colliderIndices.push_back(static_cast<int>(v));
        }
    }
    auto mesh = std::make_shared<Mesh>("River");
    mesh->SetPositions(positions);
    mesh->SetUvs(uvs);
    mesh->SetNormals(std::vector<Vector3>(positions.size(), Vector3::Up()));
    mesh->SetTriangles(indices);
    Entity& river = scene.CreateEntity("River");
    river.SetTag("Water");
    river.SetLayer(layer);
    river.AddComponent<MeshCollider>(positions, colliderIndices);
    river.AddComponent<MeshFilter>().mesh = std::move(mesh);
    river.AddComponent<MeshRenderer>().SetSharedMaterial(std::move(material));
}

// A conifer's crown: three stacked cones, each narrower than the one below, about a centre
// 2.2 units above its lowest branches.
std::shared_ptr<Mesh> PineCrown() {
    struct Tier {
        float bottom, top, radius;
    };
    constexpr Tier kTiers[] = {{-2.2f, 0.8f, 2.0f}, {-0.9f, 1.9f, 1.55f}, {0.4f, 3.0f, 1.05f}};
    constexpr int kSides = 7;
    std::vector<Vector3> positions;
    std::vector<std::uint32_t> indices;
    auto triangle = [&](Vector3 a, Vector3 b, Vector3 c, Vector3 outwards) {
        // Faces out of the crown, whichever way round the corners come.
        if (Vector3::Dot(Vector3::Cross(b - a, c - a), outwards) < 0) std::swap(b, c);
        for (Vector3 v : {a, b, c}) {
            indices.push_back(static_cast<std::uint32_t>(positions.size()));
            positions.push_back(v);
        }
    };
    for (const Tier& tier : kTiers) {
        const Vector3 apex{0, tier.top, 0}, hub{0, tier.bottom, 0};
        for (int i = 0; i < kSides; ++i) {
            const float a0 = 2 * math::kPi * static_cast<float>(i) / kSides;
            const float a1 = 2 * math::kPi * static_cast<float>(i + 1) / kSides;
            const Vector3 r0{tier.radius * std::cos(a0), tier.bottom, tier.radius * std::sin(a0)};
            const Vector3 r1{tier.radius * std::cos(a1), tier.bottom, tier.radius * std::sin(a1)};
            triangle(r0, r1, apex, (r0 + r1) * 0.5f - hub + Vector3{0, 0.5f, 0});
            triangle(r0, r1, hub, Vector3::Down());
        }
    }
    auto mesh = std::make_shared<Mesh>("PineCrown");
    mesh->SetPositions(std::move(positions));
    mesh->SetTriangles(std::move(indices));
    mesh->RecalculateNormals();
    return mesh;
}

// Parts joined into one mesh, each moved by its offset and painted its colour, so a tree with
// its trunk and crown is one thing to draw.
struct MeshPart {
    std::shared_ptr<Mesh> mesh;
    Vector3 offset;
    Color colour;
};
std::shared_ptr<Mesh> Joined(const char* name, std::initializer_list<MeshPart> parts) {
    std::vector<Vector3> positions, normals;
    std::vector<Color> colours;
    std::vector<std::uint32_t> indices;
    for (const MeshPart& part : parts) {
        const auto first = static_cast<std::uint32_t>(positions.size());
        for (const Vector3& v : part.mesh->positions()) positions.push_back(v + part.offset);
        normals.insert(normals.end(), part.mesh->normals().begin(), part.mesh->normals().end());
        colours.insert(colours.end(), part.mesh->positions().size(), part.colour);
        for (std::uint32_t i : part.mesh->indices()) indices.push_back(first + i);
    }
    auto mesh = std::make_shared<Mesh>(name);
    mesh->SetPositions(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetColors(std::move(colours));
    mesh->SetTriangles(std::move(indices));
    return mesh;
}

constexpr Color kBark{0.36f, 0.25f, 0.16f, 1}, kNeedles{0.13f, 0.36f, 0.20f, 1},
    kLeaves{0.30f, 0.55f, 0.22f, 1};

// Every tree and rock of a kind shares one mesh and one material, so the renderer draws each kind
// in one instanced run.
struct PropMeshes {
    std::shared_ptr<Mesh> trunk = Mesh::Cylinder(0.3f, 3.0f, 6);
    std::shared_ptr<Mesh> pine =
        Joined("PineTree", {{trunk, {0, 1.5f, 0}, kBark}, {PineCrown(), {0, 4.8f, 0}, kNeedles}});
    std::shared_ptr<Mesh> leafTree =
        Joined("LeafTree",
               {{trunk, {0, 1.5f, 0}, kBark}, {Mesh::Sphere(1.9f, 7, 5), {0, 4.3f, 0}, kLeaves}});
    std::shared_ptr<Mesh> stone = Mesh::Sphere(0.5f, 6, 4);
};

const PropMeshes& Props() {
    static const PropMeshes meshes;
    return meshes;
}

void AddTree(Scene& scene, Transform& parent, Vector3 ground, float scale, bool pine) {
    Entity& tree = scene.CreateEntity(pine ? "Pine" : "Tree", &parent);
    tree.transform().SetPosition(ground);
    tree.transform().SetLocalScale({scale, scale, scale});
    tree.AddComponent<CapsuleCollider>(0.35f, 5.0f, Vector3{0, 2.5f, 0});
    tree.AddComponent<MeshFilter>().mesh = pine ? Props().pine : Props().leafTree;
    tree.AddComponent<MeshRenderer>().SetSharedMaterial(Colours().tree);
}

// Each region grows its own trees: a dense pine forest thinning out over its edge into leafy
// trees, groves about the valley's rim, the lake shore, the river banks and the hills, stunted
// pines on the highland, and nothing on the volcanic ridge. All of them share the two kinds'
// meshes and materials, so the count changes what is drawn, not how many draws.
void PlantTrees(Scene& scene, Transform& parent, const IslandTerrain& terrain, Random& random) {
    const IslandLayout& L = terrain.layout();
    // No trunk stands in a goal or a pickup, where the animal must reach it.
    const std::vector<Vector2> keepClear = QuestAndPickupSpots();
    // Open ways from the spawn meadow to the lake and into the forest, and between those two,
    // where the first quests send the animal running straight.
    const std::pair<Vector2, Vector2> ways[] = {{L.valleyCentre, L.lakeCentre},
                                                {L.valleyCentre, L.forestCentre},
                                                {L.forestCentre, L.lakeCentre}};
    auto canGrow = [&](Vector2 p) {
        for (Vector2 spot : keepClear) {
            if (Vector2::Distance(p, spot) < 5) return false;
        }
        for (const auto& [from, to] : ways) {
            const Vector2 way = to - from;
            const float t = math::Clamp01(Vector2::Dot(p - from, way) / way.SqrMagnitude());
            if (Vector2::Distance(p, from + way * t) < 12) return false;
        }
        const float h = terrain.HeightAt(p.x, p.y);
        if (terrain.IsUnderWater(p.x, p.y) || h < 2) return false;
        if (terrain.DistanceToRiver(p) < terrain.RiverSurfaceHalfWidth() + 3) return false;
        if (Vector2::Distance(p, L.lakeCentre) < L.lakeRadius * 1.1f) return false;
        if (Vector2::Distance(p, L.valleyCentre) < 35) return false;  // the spawn meadow stays open
        if (Vector2::Distance(p, L.lavaCentre) < 170) return false;   // the ridge is barren
        // A clearing in the forest's heart, where the weapon lies.
        return Vector2::Distance(p, L.forestCentre) > 8;
    };
    struct Planting {
        int count;
        Vector2 centre;
        float radius;
        bool pine;
        float minScale, maxScale;
        float (*chance)(const IslandTerrain&, Vector2);
    };
    auto always = [](const IslandTerrain&, Vector2) { return 1.0f; };
    const Planting plantings[] = {
        {420, L.forestCentre, L.forestRadius * 1.15f, true, 0.9f, 1.6f,
         [](const IslandTerrain& t, Vector2 p) { return PineForestDensity(t.layout(), p); }},
        {40, L.forestCentre, L.forestRadius * 1.45f, false, 0.8f, 1.3f,
         [](const IslandTerrain& t, Vector2 p) {
             return IsInRegion(t, IslandRegion::kForestEdge, p) ? 1.0f : 0.0f;
         }},
        {24, L.valleyCentre, L.valleyRadius * 1.15f, false, 0.8f, 1.3f,
         [](const IslandTerrain& t, Vector2 p) {
             return Vector2::Distance(p, t.layout().valleyCentre) > t.layout().valleyRadius * 0.6f
                        ? 1.0f
                        : 0.0f;
         }},
        {30, L.lakeCentre, L.lakeRadius * 1.7f, false, 0.9f, 1.4f, always},
        {40, L.hillsCentre, L.hillsRadius * 1.2f, false, 0.9f, 1.5f, always},
        {40, L.highlandCentre, 230, true, 0.6f, 1.0f, always},
        // Scattered over the open land between the regions.
        {40, {0, 0}, L.HalfSize() * 0.8f, false, 0.8f, 1.4f, always},
    };
    for (const Planting& planting : plantings) {
        for (int placed = 0, tries = 0; placed < planting.count && tries < planting.count * 30;
             ++tries) {
            const Vector2 p = planting.centre + random.InsideUnitCircle() * planting.radius;
            const float roll = random.Value();
            const float scale = random.Range(planting.minScale, planting.maxScale);
            if (!canGrow(p) || roll >= planting.chance(terrain, p)) continue;
            AddTree(scene, parent, terrain.GroundPoint(p.x, p.y), scale, planting.pine);
            ++placed;
        }
    }
    // Along the river, between the water and the fields.
    const float halfWidth = terrain.RiverSurfaceHalfWidth();
    for (int placed = 0, tries = 0; placed < 24 && tries < 24 * 30; ++tries) {
        const std::size_t i =
            1 + static_cast<std::size_t>(random.Range(0, static_cast<int>(L.riverPath.size()) - 1));
        const Vector2 a = L.riverPath[i - 1], b = L.riverPath[i];
        const Vector2 along = (b - a).Normalized(), across{along.y, -along.x};
        const float side = random.Value() < 0.5f ? -1.0f : 1.0f;
        const Vector2 p = a + (b - a) * random.Value() +
                          across * (side * random.Range(halfWidth + 5, halfWidth + 22));
        const float scale = random.Range(0.9f, 1.4f);
        if (!canGrow(p)) continue;
        AddTree(scene, parent, terrain.GroundPoint(p.x, p.y), scale, false);
        ++placed;
    }
}

void AddRock(Scene& scene, Transform& parent, Vector3 ground, Vector3 size, float yaw, bool snowy) {
    Entity& rock = scene.CreateEntity("Rock", &parent);
    rock.transform().SetPosition(ground + Vector3{0, size.y * 0.3f, 0});
    rock.transform().SetEulerAngles({0, yaw, 0});
    rock.transform().SetLocalScale(size);
    rock.AddComponent<SphereCollider>(0.5f);
    AddVisual(scene, rock.transform(), "Stone", Props().stone,
              snowy ? Colours().snowRock : Colours().rock);
}

Transform& AddPoint(Scene& scene, const char* name, Vector3 position) {
    Entity& point = scene.CreateEntity(name);
    point.transform().SetPosition(position);
    return point.transform();
}

// Building the chunk meshes takes a while; every load of the scene shares them.
const std::vector<TerrainChunk>& TerrainChunks(const HeightGrid& grid, const IslandTerrain& terrain,
                                               GroundBlend blend) {
    static const std::vector<TerrainChunk> chunks = [&] {
        std::vector<TerrainChunk> built = BuildTerrainChunks(grid, {32, 3, 2, 12});
        TintGround(built, terrain, blend);
        return built;
    }();
    return chunks;
}

}  // namespace

const IslandTerrain& IslandWorld::Terrain() {
    static const IslandTerrain terrain(IslandLayout{}, kWorldSeed);
    return terrain;
}

IslandPoints IslandWorld::Build(Scene& scene) {
    const IslandTerrain& terrain = Terrain();
    const IslandLayout& L = terrain.layout();
    const Palette& colours = Colours();
    const int waterLayer = scene.layers().NameToLayer("Water");
    const float half = L.HalfSize();

    Entity& ground = scene.CreateEntity("Terrain");
    ground.SetTag("Terrain");
    ground.SetLayer(scene.layers().NameToLayer("Terrain"));
    ground.transform().SetPosition({-half, 0, -half});
    HeightGrid grid(L.resolution, L.cellSize, terrain.heights());
    ground.AddComponent<TerrainCollider>(grid);
    auto& surface = ground.AddComponent<ChunkedTerrain>();
    surface.SetChunks(TerrainChunks(
        grid, terrain,
        {colours.ground->GetFloat("blendStart", 30), colours.ground->GetFloat("blendEnd", 45)}));
    surface.SetMaterials({colours.ground});

    AddSea(scene, terrain, waterLayer, half * 2.6f, colours.water);
    const float lakeHalfSide = L.lakeRadius * 1.15f;
    AddSurface(scene, "Lake", "Water", waterLayer, {L.lakeCentre.x, L.lakeLevel, L.lakeCentre.y},
               {lakeHalfSide * 2, lakeHalfSide * 2}, 0, colours.water);
    AddRiver(scene, terrain, waterLayer, lakeHalfSide, colours.water);
    Entity& lava = AddSurface(scene, "LavaField", "Lava", -1, {L.lavaCentre.x, L.lavaLevel, L.lavaCentre.y},
                              {L.lavaRadius * 1.5f, L.lavaRadius * 1.5f}, 0, colours.lava);
    // The molten crust creeps slowly across the field.
    auto& flow = lava.GetComponentInChildren<Renderer>()->entity().AddComponent<ScrollUV>();
    flow.scrollSpeed_X = 0.02f;
    flow.scrollSpeed_Y = 0.012f;

    Random random(kWorldSeed);
    Entity& forest = scene.CreateEntity("Forest");
    PlantTrees(scene, forest.transform(), terrain, random);
    Entity& rocks = scene.CreateEntity("Rocks");
    for (int placed = 0, tries = 0; placed < kRockCount && tries < kRockCount * 20; ++tries) {
        float x = random.Range(-half * 0.85f, half * 0.85f), z = random.Range(-half * 0.85f, half * 0.85f);
        if (terrain.IsUnderWater(x, z)) continue;
        float s = random.Range(0.8f, 3.0f);
        Vector3 size{s * random.Range(0.8f, 1.5f), s * random.Range(0.5f, 1.0f), s * random.Range(0.8f, 1.5f)};
        float h = terrain.HeightAt(x, z);
        AddRock(scene, rocks.transform(), {x, h, z}, size, random.Range(0.0f, 360.0f), h > 40);
        ++placed;
    }

    IslandPoints points;
    const Vector2 spawnOffsets[] = {{0, 0}, {20, -15}, {-15, 20}};
    for (Vector2 offset : spawnOffsets) {
        Vector2 p = L.valleyCentre + offset;
        points.spawnPoints.emplace_back(AddPoint(scene, "SpawnPoint", terrain.GroundPoint(p.x, p.y) + Vector3{0, 1, 0}));
    }
    // Valley, lake shore, highland, volcanic ridge: each port leads to the next.
    const Vector2 ports[] = {L.valleyCentre + Vector2{10, 10}, L.lakeCentre + Vector2{-L.lakeRadius - 15, 0},
                             L.highlandCentre, L.lavaCentre + Vector2{L.lavaRadius + 25, -20}};
    for (Vector2 p : ports) {
        points.portPoints.emplace_back(AddPoint(scene, "PortPoint", terrain.GroundPoint(p.x, p.y) + Vector3{0, 1, 0}));
    }
    return points;
}

}  // namespace fp::content
