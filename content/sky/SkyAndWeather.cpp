/*
 * Puts the sky, the weather and their sounds together out of small components that do the work
 * later, frame by frame. BuildSkyAndWeather sets the clock, adds the components and passes them
 * references to one another, with helpers for the falls, the lightning and the ambient sounds.
 * ForceSky stands apart: it leaves an entity whose SkyOverride acts at start and finds the clock
 * and the weather handler by searching the scene, doing nothing for one that is not there.
 */
#include "content/sky/SkyAndWeather.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "content/World.h"
#include "content/effects/ParticleLook.h"
#include "content/sky/FollowView.h"
#include "content/sky/SkyAtmosphere.h"
#include "content/sky/SkyBodies.h"
#include "content/sky/SkyWeather.h"
#include "content/sky/StormBolts.h"
#include "content/world/IslandWorld.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/fx/LightningStrike.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/sky/SkyClock.h"
#include "game/environment/AudioAdapters.h"
#include "game/environment/DayNightClock.h"
#include "game/environment/EnvironmentalEffectsHandler.h"
#include "game/environment/LightAdapters.h"
#include "game/environment/LoadSkyFromFile.h"

namespace fp::content {

namespace {

// Gives nullopt when the file can't be opened, but an empty string for a file that opens and holds
// nothing.
std::optional<std::string> ReadText(const std::string& path) {
    std::ifstream file(path);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A looping sound with the named clip, or none when the clip is not registered.
AudioSource* AddLoop(Entity& e, const char* clipName, float volume) {
    std::shared_ptr<AudioClip> clip = e.scene().resources().Find<AudioClip>(clipName);
    // Checked before the component is added, so a missing clip leaves no AudioSource behind;
    // callers that tune the sound test the result first.
    if (!clip) return nullptr;
    auto& source = e.AddComponent<AudioSource>();
    source.SetClip(std::move(clip));
    source.SetLoop(true);
    source.SetVolume(volume);
    return &source;
}

// Filled by position in BuildSkyAndWeather, so a field moved here must move in all four rows
// there.
struct Fall {
    const char* name;
    float rate;  // particles per second
    ParticleRange speed;
    ParticleRange size;
    ParticleRange lifetime;
    Color color;
    float gravity;
    float area;     // side of the square they fall from, world units
    float height;   // of that square above the camera
    float stretch;  // seconds of travel a drop's streak spans
};

// Rain or snow: inactive until the weather turns it on; falls from a square over the camera
// and stays where it fell as the camera moves on.
Entity& AddFall(Scene& scene, Transform& parent, const Fall& fall, const char* clipName,
                float volume) {
    Entity& e = scene.CreateEntity(fall.name, &parent);
    auto& follow = e.AddComponent<FollowView>();
    follow.height = fall.height;
    follow.ahead = fall.area * 0.3f;                         // most of it in view
    e.transform().SetRotation(Quaternion::Euler(90, 0, 0));  // emits straight down
    ParticleLook look;
    look.shape = ParticleShape::kBox;
    look.box = {fall.area, fall.area, 1};
    look.rate = fall.rate;
    look.speed = fall.speed;
    look.size = fall.size;
    look.lifetime = fall.lifetime;
    look.color = fall.color;
    look.gravity = fall.gravity;
    // Room for the particles alive at the full rate and longest lifetime, plus 50 to spare:
    // Blizzard gives 900 * 6 + 50 = 5450.
    look.maxParticles = static_cast<int>(fall.rate * fall.lifetime.max) + 50;
    look.stretch = fall.stretch;
    look.blended = true;
    AddParticles(e, look);
    if (AudioSource* sound = AddLoop(e, clipName, volume)) sound->SetPlayOnStart(true);
    // Switched off last, once the particles and the sound are both on the entity, so turning it on
    // brings the two together.
    e.SetActive(false);
    return e;
}

void AddAmbientSounds(Scene& scene, Transform& parent) {
    Entity& wind = scene.CreateEntity("Wind", &parent);
    AddLoop(wind, "AmbientWind", 0.25f);
    // A stronger gusting wind in storms, lower in pitch.
    Entity& gale = scene.CreateEntity("StormWind", &parent);
    if (AudioSource* source = AddLoop(gale, "AmbientWind", 0.55f)) {
        source->SetPitch(0.75f);
        // AudioAtWeather is left to bring the sound in, so it must not play by itself at start;
        // the adapter is added only when there is a source for it to drive.
        source->SetPlayOnStart(false);
        gale.AddComponent<AudioAtWeather>().fadeTime = 6;
    }
    // Heard along the lake's shore and fading inland.
    const IslandLayout& layout = IslandWorld::Terrain().layout();
    Entity& lake = scene.CreateEntity("LakeWater", &parent);
    // lakeCentre is a ground-plane pair, so its y goes into world z.
    lake.transform().SetPosition({layout.lakeCentre.x, layout.lakeLevel, layout.lakeCentre.y});
    if (AudioSource* source = AddLoop(lake, "AmbientWater", 0.6f)) {
        source->SetSpatialBlend(1);
        // The source sits at the lake's centre: full volume out to the shore at lakeRadius, then a
        // straight fade to nothing 90 units inland, so 45 units from the water it plays at half.
        source->SetRolloffMode(AudioRolloff::kLinear);
        source->SetDistances(layout.lakeRadius, layout.lakeRadius + 90);
    }
    Entity& birds = scene.CreateEntity("Birds", &parent);
    if (AudioSource* source = AddLoop(birds, "AmbientBirds", 0.45f)) {
        source->SetPlayOnStart(false);
        birds.AddComponent<AudioAtDay>().fadeTime = 8;
    }
    Entity& crickets = scene.CreateEntity("Crickets", &parent);
    if (AudioSource* source = AddLoop(crickets, "AmbientCrickets", 0.4f)) {
        source->SetPlayOnStart(false);
        crickets.AddComponent<AudioAtNight>().fadeTime = 8;
    }
}

// Strikes out ahead of the view, near enough to see, far enough for the thunder to lag; a
// flash light over the view and the bolts drawn as ribbons.
LightningStrike& AddLightning(Scene& scene, Transform& parent) {
    Entity& flash = scene.CreateEntity("LightningFlash", &parent);
    flash.AddComponent<FollowView>().height = 40;
    auto& light = flash.AddComponent<Light>();
    light.type = LightType::kPoint;
    light.color = {0.75f, 0.82f, 1.0f, 1};
    // Dark until a strike; LightningStrike gets this light below, and SkyAtmosphere reads its
    // intensity to brighten the ambient.
    light.intensity = 0;
    light.range = 260;

    Entity& e = scene.CreateEntity("Lightning", &parent);
    auto& follow = e.AddComponent<FollowView>();
    follow.preferPlayer = true;
    follow.ahead = 160;
    auto& strike = e.AddComponent<LightningStrike>();
    strike.SetLight(&light);
    strike.flashIntensity = 1.1f;
    strike.flashDuration = 0.45f;
    strike.flickers = 3;
    strike.boltHeight = 140;
    strike.boltSegments = 18;
    strike.boltLife = 0.4f;
    strike.strikeRadius = 90;
    if (auto clip = scene.resources().Find<AudioClip>("Thunder")) strike.thunderClip = clip;
    auto& thunder = e.AddComponent<AudioSource>();
    thunder.SetPlayOnStart(false);

    Entity& bolts = scene.CreateEntity("LightningBolts", &parent);
    // Starts without a mesh; StormBolts is given this filter for its ribbons, and additive
    // blending lets them brighten the sky behind without darkening it.
    bolts.AddComponent<MeshFilter>();
    auto glow = std::make_shared<Material>("LightningBolt", ShaderKind::kUnlit);
    glow->blendMode = BlendMode::kAdditive;
    glow->doubleSided = true;
    bolts.AddComponent<MeshRenderer>().SetSharedMaterial(glow);
    auto& drawer = bolts.AddComponent<StormBolts>();
    drawer.lightning = strike;
    drawer.ribbons = bolts.GetComponent<MeshFilter>();
    return strike;
}

}  // namespace

// Creation order follows the references: the lamp comes before the clock rules that take its
// light, the weather handler and the lightning before the components that read them.
void BuildSkyAndWeather(Scene& scene, SkyClock& sky, Light& sun) {
    Entity& skyEntity = sky.entity();
    sky.SetHour(kSkyBaseHour);

    // The animal's own light: a warm glow round it after dark.
    Entity& lamp = scene.CreateEntity("PlayerLight");
    auto& follow = lamp.AddComponent<FollowView>();
    follow.preferPlayer = true;
    follow.height = 3;
    auto& light = lamp.AddComponent<Light>();
    light.type = LightType::kPoint;
    // Over-bright: the clock rules give it a brightness of only 0.2 to 0.3.
    light.color = {2.2f, 1.8f, 1.25f, 1};
    light.range = 16;
    lamp.AddComponent<LightAtNight>().fadeTime = 4;

    auto& rules = skyEntity.AddComponent<DayNightClock>();
    rules.dayTime = kDayMinutes;
    rules.nightTime = kNightMinutes;
    rules.playerLight = Ref<Light>(light);
    auto& loader = skyEntity.AddComponent<LoadSkyFromFile>();
    loader.sky = sky;
    // A sky.txt that can't be opened comes through as nullopt, and the rest is still built.
    loader.textAsset = ReadText(DataPath("sky.txt"));

    Entity& weatherRoot = scene.CreateEntity("Weather");
    auto& weather = weatherRoot.AddComponent<EnvironmentalEffectsHandler>();
    weather.canSnow = true;
    weather.firstRainTime = 1.5f;
    weather.otherRainTime = 7;
    weather.rainDurationInMinutes = 2;
    weather.firstSnowTime = 4.5f;
    weather.otherSnowTime = 9;
    weather.snowDurationInMinutes = 1.5f;
    const Color rainColor{0.72f, 0.78f, 0.88f, 0.55f};
    const Color snowColor{0.97f, 0.98f, 1.0f, 0.9f};
    // Rain has no gravity, so it keeps its speed and lives about long enough to pass the camera:
    // Drizzle covers 18 * 1.2 = 21.6 to 22 * 1.4 = 30.8 units from a height of 22.
    weather.rainEffects = {
        Ref<Entity>(AddFall(
            scene, weatherRoot.transform(),
            {"Drizzle", 1500, {18, 22}, {0.035f, 0.05f}, {1.2f, 1.4f}, rainColor, 0, 34, 22, 0.05f},
            "AmbientRain", 0.6f)),
        Ref<Entity>(AddFall(
            scene, weatherRoot.transform(),
            {"Downpour", 3000, {24, 30}, {0.04f, 0.06f}, {0.9f, 1.1f}, rainColor, 0, 38, 24, 0.05f},
            "AmbientRain", 0.9f))};
    // Flakes are slow and live long, so a low rate still fills the air: Flurries holds about 350 *
    // 8 = 2800 at once, Drizzle about 1500 * 1.3 = 1950.
    weather.snowEffects = {
        Ref<Entity>(AddFall(
            scene, weatherRoot.transform(),
            {"Flurries", 350, {1.2f, 2.2f}, {0.1f, 0.18f}, {7, 9}, snowColor, 0.02f, 44, 14, 0},
            "AmbientWind", 0.3f)),
        Ref<Entity>(AddFall(
            scene, weatherRoot.transform(),
            {"Blizzard", 900, {2.5f, 4}, {0.12f, 0.2f}, {5, 6}, snowColor, 0.05f, 48, 14, 0},
            "AmbientWind", 0.5f))};
    LightningStrike& lightning = AddLightning(scene, weatherRoot.transform());
    weather.thunderAndLightening = lightning;

    // Two links in a chain: SkyWeather copies the handler's rain and snow into the sky, and
    // SkyAtmosphere reads them from the sky, not from the handler.
    auto& link = weatherRoot.AddComponent<SkyWeather>();
    link.sky = sky;
    link.weather = weather;
    auto& air = weatherRoot.AddComponent<SkyAtmosphere>();
    air.sky = sky;
    air.sun = sun;
    air.lightning = lightning;

    AddAmbientSounds(scene, skyEntity.transform());
    BuildSkyBodies(scene, sky);
}

namespace {

// Applies a forced hour and weather once everything has started.
class SkyOverride : public Component {
public:
    std::optional<float> hour;
    std::optional<ForcedWeather> weather;

protected:
    // Hour and weather are independent: an empty one leaves that part as the scene has it.
    void OnStart() override {
        if (hour) {
            if (SkyClock* sky = SkyClock::Main(scene())) sky->SetHour(*hour);
        }
        if (!weather) return;
        auto* handler = scene().FindObjectOfType<EnvironmentalEffectsHandler>();
        if (handler == nullptr) return;
        if (*weather == ForcedWeather::kSnow) {
            handler->AddSnow();
        } else {
            // A storm comes through here too: it is rain with strikes added below.
            handler->AddRain();
        }
        if (*weather == ForcedWeather::kStorm) {
            InvokeRepeating("Strike", 2.5f, 2.5f, [this] {
                // Looked up again for each strike, since the handler may be gone by then; the
                // first strike comes 2.5 s after the start.
                auto* handler = scene().FindObjectOfType<EnvironmentalEffectsHandler>();
                if (handler != nullptr) handler->AddLightening();
            });
        }
    }
};

}  // namespace

void ForceSky(Scene& scene, std::optional<float> hour, std::optional<ForcedWeather> weather) {
    if (!hour && !weather) return;
    auto& override = scene.CreateEntity("SkyOverride").AddComponent<SkyOverride>();
    // OnStart reads both fields, so they have to be set before it runs.
    override.hour = hour;
    override.weather = weather;
}

}  // namespace fp::content
