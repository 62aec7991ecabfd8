/*
 * Renders every clip into one map, registers the clips in a resource store by name, then fills the
 * clip fields of the sound manager, the bodies and the player by looking those names up. The name
 * strings are the only link between making a clip and assigning it, so RegisterSounds has to run
 * on a store before the lookups read from it. The rendered map lives as long as the process, and
 * each store receives the same clips. The caption table is keyed by the same names and goes to the
 * feed on the HUD.
 */
#include "content/audio/GameSounds.h"

#include "content/audio/Ambience.h"
#include "content/audio/AnimalSounds.h"
#include "content/audio/EventSounds.h"
#include "content/audio/Music.h"
#include "engine/core/Entity.h"
#include "engine/core/ResourceStore.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/CaptionFeed.h"
#include "game/audio/SoundManager.h"
#include "game/player/PlayerActionDetails.h"
#include "game/player/PlayerModelDetails.h"

namespace fp::content::audio {

namespace {

// Rendering is the cost of the load: once per process, however many scenes are built.
const std::map<std::string, Clip>& AllSounds() {
    static const std::map<std::string, Clip> all = RenderAllSounds();
    return all;
}

using ConstClip = std::shared_ptr<const AudioClip>;

ConstClip Find(const ResourceStore& resources, const std::string& name) {
    return resources.Find<AudioClip>(name);
}

// Keeps the order of the names and skips one that finds nothing, so a misspelt or unregistered
// clip shortens the list without a report: with "DayTrack2" absent, the day list would hold one
// clip.
std::vector<ConstClip> FindAll(const ResourceStore& resources,
                               std::initializer_list<std::string> names) {
    std::vector<ConstClip> clips;
    for (const std::string& name : names) {
        if (ConstClip clip = Find(resources, name)) clips.push_back(std::move(clip));
    }
    return clips;
}

}  // namespace

// merge() keeps the entry already present when a name repeats, so event sounds win over ambience,
// and ambience over animal sounds. The indexed assignments replace instead, so music wins over all
// three.
std::map<std::string, Clip> RenderAllSounds() {
    std::map<std::string, Clip> clips = EventSounds();
    clips.merge(AmbientSounds());
    clips.merge(AnimalSounds());
    clips["MenuTheme"] = MenuTheme();
    // The key is the clip's own name, set in Music.cpp, and has to equal the name
    // AuthorSoundManager asks for.
    for (const Clip& track : DayTracks()) clips[track->name()] = track;
    for (const Clip& track : NightTracks()) clips[track->name()] = track;
    return clips;
}

void RegisterSounds(ResourceStore& resources) {
    for (const auto& [name, clip] : AllSounds()) resources.Add<AudioClip>(name, clip);
}

void AuthorSoundManager(SoundManager& s, const ResourceStore& r) {
    s.menuBackgroundClip = Find(r, "MenuTheme");
    s.gameplayDayClips = FindAll(r, {"DayTrack1", "DayTrack2"});
    s.gameplayNightClips = FindAll(r, {"NightTrack1", "NightTrack2"});
    s.woodBuildClips = FindAll(r, {"WoodBuild1", "WoodBuild2", "WoodBuild3"});
    // Pairs the address of each single-clip field with its clip name, so that one loop fills them
    // all. The addresses point into `s`, so the table must not outlive this call.
    const std::pair<SoundManager::Clip*, const char*> events[] = {
        {&s.buttonTapClip, "ButtonTap"},
        {&s.upgradeClip, "Upgrade"},
        {&s.magicPurchaseClip, "MagicPurchase"},
        {&s.ambushClip, "Ambush"},
        {&s.energyLowClip, "EnergyLow"},
        {&s.portClip, "Port"},
        {&s.questCompleteClip, "QuestComplete"},
        {&s.tamingEatClip, "TamingEat"},
        {&s.tamedClip, "Tamed"},
        {&s.animalMountClip, "AnimalMount"},
        {&s.mateFoundClip, "MateFound"},
        {&s.mateReplyClip, "MateReply"},
        {&s.craftButtonClip, "CraftButton"},
        {&s.bookFoundClip, "BookFound"},
        {&s.nymphFoundClip, "NymphFound"},
        {&s.magicItemFoundClip, "MagicItemFound"},
        {&s.potionFoundClip, "PotionFound"},
        {&s.bossDefeatClip, "BossDefeat"},
        {&s.gameFinishClip, "GameFinish"},
        {&s.mushroomCollectClip, "MushroomCollect"},
        {&s.bonFireStartClip, "BonFireStart"},
        {&s.bonFireLoopClip, "BonFireLoop"},
    };
    // There is no test here as in FindAll: a lookup that comes back empty empties the field too.
    for (const auto& [field, name] : events) *field = Find(r, name);
}

// Names are built by prefix: "Wolf" asks for "WolfAttack1", "WolfDeath" and so on, while steps,
// eating, drinking and swimming use one clip for every body. playFootStepSound must be settled in
// `d` before the call, because the last step reads it to decide on WingBeats.
void AssignBodySounds(PlayerModelDetails& d, const ResourceStore& r, const std::string& body) {
    d.attackClips = FindAll(r, {body + "Attack1", body + "Attack2"});
    d.deathClips = FindAll(r, {body + "Death"});
    d.startingClips = FindAll(r, {body + "Start"});
    d.randomClips = FindAll(r, {body + "Call1", body + "Call2"});
    d.jumpClips = FindAll(r, {body + "Jump"});
    d.animalRideClip = Find(r, body + "Ride");
    d.footStepClip = Find(r, "FootStep");
    d.footStepBeforeClip = Find(r, "FootStepBefore");
    d.eatingClip = Find(r, "Eating");
    d.drinkingClip = Find(r, "Drinking");
    d.swimmingClip = Find(r, "Swimming");
    // Birds beat their wings where four-legged bodies step.
    if (!d.playFootStepSound) d.runningClip = Find(r, "WingBeats");
}

void AssignPlayerSounds(PlayerActionDetails& details, const ResourceStore& resources) {
    details.invinciblityClip = Find(resources, "Invincibility");
}

// Keys have to match the clip names letter for letter. The three WoodBuild variants share a text
// but need an entry each, since the table goes by clip and not by event.
const std::map<std::string, std::string>& CaptionTexts() {
    // The button tap is left out: it answers the player's own press.
    static const std::map<std::string, std::string> texts = {
        {"Upgrade", "[upgrade chimes]"},
        {"MagicPurchase", "[spell charges chime]"},
        {"Ambush", "[war drums: an ambush comes]"},
        {"EnergyLow", "[warning beeps]"},
        {"Port", "[teleport whoosh]"},
        {"QuestComplete", "[quest complete fanfare]"},
        {"WoodBuild1", "[wood knocks]"},
        {"WoodBuild2", "[wood knocks]"},
        {"WoodBuild3", "[wood knocks]"},
        {"TamingEat", "[an animal munches]"},
        {"Tamed", "[tamed: a soft chime]"},
        {"AnimalMount", "[you climb on]"},
        {"MateFound", "[a mate calls]"},
        {"MateReply", "[the mate answers]"},
        {"CraftButton", "[crafting]"},
        {"BookFound", "[a magic book rustles]"},
        {"PotionFound", "[a potion bubbles]"},
        {"NymphFound", "[a nymph's bells]"},
        {"MagicItemFound", "[magic sparkles]"},
        {"BossDefeat", "[the boss falls]"},
        {"GameFinish", "[victory fanfare]"},
        {"MushroomCollect", "[mushroom picked]"},
        {"BonFireStart", "[a fire catches]"},
        {"BonFireLoop", "[fire crackles]"},
        {"AmbientRain", "[rain]"},
        {"Thunder", "[thunder]"},
    };
    return texts;
}

void BuildCaptionLine(Entity& hud) {
    // A dark plate keeps white words readable on snow and sunlit grass alike.
    Entity& plate = CreateUiEntity(hud.scene(), "CaptionsBacking", &hud);
    auto* plateRect = plate.GetComponent<RectTransform>();
    plateRect->SetAnchors({0.5f, 0}, {0.5f, 0});
    plateRect->pivot = {0.5f, 0};
    // Anchored and pivoted at the bottom centre, the plate covers heights 33 to 79. The text box
    // starts at 40 and aligns its text to the bottom, so one line of size 26 lies within the
    // plate; move the two together.
    plateRect->anchoredPosition = {0, 33};
    plateRect->sizeDelta = {560, 46};
    auto& shade = plate.AddComponent<Image>();
    shade.color = {0.02f, 0.04f, 0.07f, 0.55f};
    shade.raycastTarget = false;
    plate.SetActive(false);

    Entity& line = CreateUiEntity(hud.scene(), "Captions", &hud);
    auto* rect = line.GetComponent<RectTransform>();
    rect->SetAnchors({0.5f, 0}, {0.5f, 0});
    rect->pivot = {0.5f, 0};
    rect->anchoredPosition = {0, 40};
    rect->sizeDelta = {760, 120};
    auto& text = line.AddComponent<Text>();
    text.fontSize = 26;
    text.color = {1, 1, 1, 0.95f};
    text.alignment = Text::Alignment::kLowerCenter;
    // The plate starts inactive and is handed over with the text, which leaves showing it to the
    // feed.
    auto& feed = line.AddComponent<CaptionFeed>();
    feed.captions = CaptionTexts();
    feed.line = Ref<Text>(text);
    feed.backing = Ref<Entity>(plate);
}

}  // namespace fp::content::audio
