/*
 * Puts the playable scene together from the content builders. RegisterResources comes first,
 * because BuildWorld looks up layers by the names it sets. BuildWorld then creates the camera and
 * sun, builds the island, and passes the island's points and the wildlife recipes to
 * BuildGameController, which wires interface, sounds, quests, creatures and player templates into
 * one GameController. Sky and weather come last, since they need both the sun and the clock that
 * the controller holds.
 */
#include "content/World.h"

#include "content/Interface.h"
#include "content/Sprites.h"
#include "content/audio/GameSounds.h"
#include "content/effects/EffectTemplates.h"
#include "content/hud/HudIcons.h"
#include "content/menus/InGameUpgrades.h"
#include "content/menus/MenuStyle.h"
#include "content/menus/PopupLook.h"
#include "content/menus/Showcase.h"
#include "content/menus/ShopPages.h"
#include "content/bodies/Bodies.h"
#include "content/companions/Companions.h"
#include "content/creatures/Ambushes.h"
#include "content/creatures/Bosses.h"
#include "content/creatures/Wildlife.h"
#include "content/hud/MapIcons.h"
#include "content/PlayerTemplate.h"
#include "content/quests/QuestChain.h"
#include "content/services/ServiceDialogs.h"
#include "content/sky/SkyAndWeather.h"
#include "content/world/TumblingProps.h"
#include "content/training/TrainingDummy.h"
#include "content/world/IslandWorld.h"
#include "engine/core/Scene.h"
#include "engine/audio/AudioListener.h"
#include "engine/path/PathFollower.h"
#include "engine/path/WaypointPath.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraLocalController.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/sky/SkyClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/MovementJoystick.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/RemoteConfigManager.h"
#include "game/audio/SoundManager.h"
#include "game/creatures/AmbushController.h"
#include "game/creatures/EnemyGenerator.h"
#include "game/creatures/HealthBarCanvas.h"
#include "game/creatures/LocalEnemyGenerator.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/PlayerInitializor.h"
#include "game/quests/QuestController.h"
#include "game/ui/hud/GameUI.h"
#include "game/ui/menus/CharacterEditor.h"
#include "game/ui/menus/GetPointsUI.h"
#include "game/ui/menus/MainUI.h"
#include "game/ui/menus/SettingsUI.h"

namespace fp::content {
namespace {

// Forwards to the function of the same name in the enclosing namespace. The full qualification
// matters: an unqualified call here would find this function first and recurse without end.
Template PlayerTemplate() { return ::fp::content::PlayerTemplate(); }

// Creatures come in (20 + 5..19) x 2.5 units away: out of sight of the provoke volume, well
// inside the removal one.
constexpr float kPopulationDistance = 20;

// Creates the GameController and fills in its references. Order counts inside: several steps read
// fields that earlier steps have set, such as mainUI and characters. The species list and the
// pooled templates must come from the same BuildWildlifeTemplates call, as the spawn table and the
// ambushes are built from both together.
void BuildGameController(Scene& scene, const IslandPoints& points, const std::vector<SpeciesRecipe>& species,
                         const WildlifeTemplates& wildlife) {
    Entity& root = scene.CreateEntity("GameController");
    auto& controller = root.AddComponent<GameController>();
    // Makes an entity parented to the controller's own, for the managers that have no place on the
    // canvas.
    auto child = [&](const char* name) -> Entity& {
        return scene.CreateEntity(name, &root.transform());
    };

    // The canvas is created without a parent, so it stands beside the GameController entity and
    // not under it. Menu, HUD, ad panel and shop pages are all built on it.
    Entity& canvas = CreateUiEntity(scene, "Canvas");
    canvas.SetLayer(scene.layers().NameToLayer("UI"));
    controller.uiCanvas = Ref<Canvas>(canvas.AddComponent<Canvas>());
    Entity& menu = BuildMainMenu(canvas);
    controller.mainUI = Ref<MainUI>(menu.GetComponent<MainUI>());
    controller.menuUIObj = Ref<Entity>(menu);
    Entity& hud = CreateUiEntity(scene, "GameHUD", &canvas);
    controller.gameUI = Ref<GameUI>(hud.AddComponent<GameUI>());
    controller.joystick = Ref<MovementJoystick>(BuildGameHud(hud));
    menus::BuildInGameUpgrades(hud);
    HealthBarCanvas::CreateUnder(hud);
    audio::BuildCaptionLine(hud);
    // The HUD is switched off only after its parts are attached, so the scene opens on the main
    // menu with the HUD ready but hidden.
    hud.SetActive(false);
    // Both lookups go by child path and are dereferenced at once, so BuildMainMenu must keep pages
    // at "Pages/Settings" and "Pages/Points". Renaming either one there breaks the scene build
    // here.
    controller.settingsUI =
        Ref<SettingsUI>(menu.FindChild("Pages/Settings")->GetComponent<SettingsUI>());
    controller.getPointsUI =
        Ref<GetPointsUI>(*menu.FindChild("Pages/Points")->GetComponent<GetPointsUI>());
    BuildAdPanel(canvas);

    controller.soundManager = Ref<SoundManager>(child("SoundManager").AddComponent<SoundManager>());
    audio::AuthorSoundManager(*controller.soundManager, scene.resources());
    controller.questController = Ref<QuestController>(child("Quests").AddComponent<QuestController>());
    AuthorQuestChain(*controller.questController);
    Entity& creatures = child("Creatures");
    auto& population = creatures.AddComponent<EnemyGenerator>();
    // The population draws on the pooled templates; the placed ones go to PlaceWildlife in
    // BuildWorld instead.
    population.enemiesData = WildlifeSpawnTable(species, wildlife.pooled);
    population.placementDiff = kPopulationDistance;
    auto& localPopulation = creatures.AddComponent<LocalEnemyGenerator>();
    // The local generator works through the general one, so both sit on the same entity and this
    // link must be set. The controller keeps a reference to the local one only.
    localPopulation.enemyGenerator = Ref<EnemyGenerator>(population);
    controller.localEnemyGenerator = Ref<LocalEnemyGenerator>(localPopulation);
    controller.ambushController =
        Ref<AmbushController>(child("Ambushes").AddComponent<AmbushController>());
    AuthorAmbushes(*controller.ambushController, species, wildlife.pooled);
    controller.todTime = Ref<SkyClock>(child("Sky").AddComponent<SkyClock>());
    // Masks are made from layer names, so these names must match the ones RegisterResources sets.
    // The enemy mask holds "Enemy" alone: whatever is on the "EnemyDead" layer does not match it.
    controller.groundLayer = scene.layers().GetMask({"Terrain", "Default"});
    controller.enemyLayer = scene.layers().GetMask({"Enemy"});

    controller.playerSpawnPoints = points.spawnPoints;
    controller.portPoints = points.portPoints;
    BuildShelters(scene, controller);

    controller.playerTemplate = PlayerTemplate();
    controller.characters = CharacterTemplates();
    // The shop pages are built from the character templates, so controller.characters has to be
    // filled before this call. The editor that comes back is shared with the main menu on the next
    // line.
    controller.characterEditor = Ref<CharacterEditor>(menus::AddShopPages(canvas, menu, controller.characters));
    controller.mainUI->characterEditor = controller.characterEditor;
    controller.tamedCharacters = RidingTemplates();
    controller.tamedAnimalTemplates = TamedAnimalTemplates();
    controller.mateTemplate = MateTemplate();
    BuildServices(root, canvas);
}

}  // namespace

// Has to run before BuildWorld. The layer numbers are fixed here, while the builders mostly refer
// to layers by name, so a name changed here must also change in the calls to NameToLayer and
// GetMask.
void RegisterResources(Scene& scene) {
    Layers& layers = scene.layers();
    layers.SetName(1, "TransparentFX");
    layers.SetName(2, "Ignore Raycast");
    layers.SetName(4, "Water");
    layers.SetName(5, "UI");
    layers.SetName(8, "Terrain");
    layers.SetName(9, "Player");
    layers.SetName(10, "Enemy");
    layers.SetName(11, "EnemyDead");
    // These two are registered as a name with a builder function, so the store receives the recipe
    // and not a finished entity.
    scene.resources().AddTemplate({"Popup", BuildPopup});
    scene.resources().AddTemplate({"VellLoadingPanel", BuildLoadingPanel});
    scene.resources().AddTemplate(TrainingDummyTemplate());
    RemoteConfigManager::Shared().SetSourcePath(DataPath("remote_config.json"));
    RegisterSprites(scene.resources());
    RegisterHudIcons(scene.resources());
    menu::RegisterMenuArt(scene.resources());
    audio::RegisterSounds(scene.resources());
    RegisterMapIcons(scene.resources());
    effects::RegisterEffectTemplates(scene.resources());
}

// Builds in dependency order: the terrain gives the camera its place, the island gives the spawn
// and port points, and the wildlife templates feed the controller, the placed animals and the
// quests.
void BuildWorld(Scene& scene) {
    const IslandTerrain& terrain = IslandWorld::Terrain();
    const Vector2 valley = terrain.layout().valleyCentre;
    Entity& camera = scene.CreateEntity("Main Camera");
    camera.SetTag("MainCamera");
    // Stands 30 and 45 units off the valley centre, about 54 along the ground, and 14 above the
    // terrain there. It looks at a point 2 units over the valley floor, so the view tilts down.
    camera.transform().SetPosition(terrain.GroundPoint(valley.x - 30, valley.y - 45) + Vector3{0, 14, 0});
    camera.transform().LookAt(terrain.GroundPoint(valley.x, valley.y) + Vector3{0, 2, 0});
    auto& lens = camera.AddComponent<Camera>();
    // Clears one bit of the mask, so this camera leaves out whatever is on the showcase layer and
    // still draws the layers it drew before.
    lens.cullingMask &= ~(LayerMask{1} << menus::kShowcaseLayer);
    lens.farClip = 900;
    camera.AddComponent<AudioListener>();
    // The rig: behind and above the animal in play; a loop round it for the opening flight,
    // authored in the camera's space (the rig starts the flight in front of the animal).
    auto& rig = camera.AddComponent<CameraLocalController>();
    rig.startingPos = {0, 2.4f, -5.2f};
    rig.startingEulerAngles = {13, 0, 0};
    camera.AddComponent<PathFollower>().speed = 11;
    Entity& flight = scene.CreateEntity("OpeningFlight", &camera.transform());
    // Starts at the camera's own origin, swings out to 20 units ahead and returns on the other
    // side, ending 1.5 up and 1 ahead of where it began.
    flight.AddComponent<WaypointPath>().SetPoints(
        {{0, 0, 0}, {9, 2, 5}, {11, 4, 14}, {0, 5, 20}, {-11, 4, 14}, {-9, 2, 5}, {0, 1.5f, 1}});

    Entity& sun = scene.CreateEntity("Sun");
    sun.transform().SetEulerAngles({50, -30, 0});
    Light& light = sun.AddComponent<Light>();
    light.intensity = 1.1f;

    IslandPoints points = IslandWorld::Build(scene);
    // One species list serves the templates, the spawn table, the ambushes and the placed animals,
    // which keeps them in step.
    const std::vector<SpeciesRecipe> species = WildlifeSpecies();
    const WildlifeTemplates wildlife = BuildWildlifeTemplates(species);
    BuildGameController(scene, points, species, wildlife);
    PlaceWildlife(scene, terrain, species, wildlife.placed);
    // Quests call up their hunt goals by species name.
    for (const Template& recipe : wildlife.placed) scene.resources().AddTemplate(recipe);
    RegisterBossTemplates(scene.resources());
    PlaceWorldPickups(scene);
    PlaceTumblingProps(scene);

    RenderSettings& look = RenderSettings::Of(scene);
    look.skyMaterial = std::make_shared<Material>("Sky", ShaderKind::kSky);
    look.ambientColor = {0.36f, 0.38f, 0.42f, 1};
    look.fog = true;
    look.fogMode = FogMode::kLinear;
    look.fogColor = {0.68f, 0.76f, 0.84f, 1};
    // Linear fog is complete at 850, short of the far clip at 900, so distant land has already
    // faded into the fog colour where the camera stops drawing.
    look.fogStart = 180;
    look.fogEnd = 850;
    look.sun = Ref<Light>(light);
    // BuildGameController returns nothing, so the controller is looked up in the scene. The sky is
    // built only if its clock was set.
    if (auto* controller = scene.FindObjectOfType<GameController>(true)) {
        controller->shadowLight = Ref<Light>(light);
        if (controller->todTime) BuildSkyAndWeather(scene, *controller->todTime, light);
    }
}

// Joins the data directory fixed at build time with the file name. It does not check that the file
// exists.
std::string DataPath(const std::string& file) {
    return std::string(FROSTPAW_CONTENT_DATA_DIR) + "/" + file;
}

}  // namespace fp::content
