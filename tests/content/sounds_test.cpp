// The game's own sounds: every clip rendered at load, handed to whoever plays it, and heard in a
// game on the real island.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/World.h"
#include "content/audio/GameSounds.h"
#include "content/bodies/Bodies.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/LoopbackBackend.h"
#include "engine/core/ResourceStore.h"
#include "engine/core/Scene.h"
#include "game/audio/CaptionFeed.h"
#include "game/audio/PlayerSoundPlayer.h"
#include "game/audio/SoundManager.h"
#include "game/gameflow/GameController.h"
#include "game/player/PlayerModelDetails.h"
#include "tests/game/StoreFixture.h"

namespace fp::content {
namespace {

// Matches by the start of the name, so DayTrack1 and AmbientRain are loops, while Thunder is not
// and is held to the rule for single sounds. A new looping clip with another prefix has to be
// added here.
bool IsLoop(const std::string& name) {
    for (const char* prefix :
         {"MenuTheme", "DayTrack", "NightTrack", "Ambient", "Eating", "Drinking"}) {
        // Searching backwards from position 0 can match only at the very start, so this is a
        // starts-with test.
        if (name.rfind(prefix, 0) == 0) return true;
    }
    return false;
}

TEST(GameSounds, EveryClipIsHeardAndNoneClicksAtItsEndsOrItsLoopSeam) {
    ResourceStore store;
    audio::RegisterSounds(store);
    const auto all = audio::RenderAllSounds();
    ASSERT_GT(all.size(), 90u);
    for (const auto& [name, clip] : all) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(store.Find<AudioClip>(name)) << "registered under its name";
        const auto& s = clip->samples();
        // Also guards the division by the size and the reads of the first and last sample below.
        ASSERT_GT(s.size(), 100u);
        double sum = 0;
        float peak = 0, largestStep = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            // Gathers the sum of squares for the loudness: samples of 0.1 and -0.1 in turn average
            // 0.01 when squared, and the root is 0.1, above the 0.03 asked for. The largest step
            // between neighbours is kept to judge the loop seam.
            sum += static_cast<double>(s[i]) * s[i];
            peak = std::max(peak, std::fabs(s[i]));
            if (i) largestStep = std::max(largestStep, std::fabs(s[i] - s[i - 1]));
        }
        EXPECT_GT(std::sqrt(sum / static_cast<double>(s.size())), 0.03) << "not silent";
        EXPECT_LE(peak, 1.0f);
        if (IsLoop(name)) {
            // At the seam the last sample is followed by the first, so that jump may be no bigger
            // than one already inside the clip. An end at 0.20 and a start at 0.15 pass if some
            // neighbours differ by 0.05 or more.
            EXPECT_LE(std::fabs(s.back() - s.front()), largestStep) << "the seam is no jump";
        } else {
            // A single sound begins and ends against silence, so a first or last sample far from
            // zero would be heard as a click.
            EXPECT_LT(std::fabs(s.front()), 0.01f) << "starts from silence";
            EXPECT_LT(std::fabs(s.back()), 0.01f) << "ends in silence";
        }
    }
    for (const char* ambient : {"AmbientWind", "AmbientWater", "AmbientBirds", "AmbientCrickets",
                                "AmbientRain", "Thunder"})
        EXPECT_TRUE(store.Find<AudioClip>(ambient)) << ambient << " is what the weather asks for";
}

TEST(GameSounds, TheSoundManagerGetsItsMusicAndEveryEventSoundWithACaption) {
    ResourceStore store;
    audio::RegisterSounds(store);
    Scene scene;
    auto& m = scene.CreateEntity("Sound").AddComponent<SoundManager>();
    audio::AuthorSoundManager(m, store);
    ASSERT_TRUE(m.menuBackgroundClip);
    EXPECT_EQ(m.gameplayDayClips.size(), 2u);
    EXPECT_EQ(m.gameplayNightClips.size(), 2u);
    EXPECT_EQ(m.woodBuildClips.size(), 3u);
    const auto& captions = audio::CaptionTexts();
    for (const SoundManager::Clip* clip :
         {&m.upgradeClip,     &m.magicPurchaseClip, &m.ambushClip,          &m.energyLowClip,
          &m.portClip,        &m.questCompleteClip, &m.tamingEatClip,       &m.tamedClip,
          &m.animalMountClip, &m.mateFoundClip,     &m.mateReplyClip,       &m.craftButtonClip,
          &m.bookFoundClip,   &m.nymphFoundClip,    &m.magicItemFoundClip,  &m.potionFoundClip,
          &m.bossDefeatClip,  &m.gameFinishClip,    &m.mushroomCollectClip, &m.bonFireStartClip,
          &m.bonFireLoopClip, &m.woodBuildClips[0]}) {
        ASSERT_TRUE(*clip);
        // Captions are keyed by the clip's own name, not by the field that holds it, so renaming a
        // clip means renaming its caption too.
        EXPECT_TRUE(captions.count((*clip)->name())) << (*clip)->name() << " has a caption";
    }
    EXPECT_TRUE(m.buttonTapClip);
    // These two are not among the manager's clips listed above, so their captions are looked up by
    // name.
    for (const char* weather : {"AmbientRain", "Thunder"}) EXPECT_TRUE(captions.count(weather));
}

TEST(GameSounds, EveryBodyHasTheCallsItsPlayerNeeds) {
    Scene scene;
    audio::RegisterSounds(scene.resources());
    // Riding bodies are joined to the standing ones so that both pass through the same checks.
    std::vector<Template> bodies = CharacterTemplates();
    const std::vector<Template> riding = RidingTemplates();
    bodies.insert(bodies.end(), riding.begin(), riding.end());
    for (const Template& recipe : bodies) {
        SCOPED_TRACE(recipe.name);
        Entity& body = scene.Instantiate(recipe);
        auto* d = body.GetComponent<PlayerModelDetails>();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->attackClips.size(), 2u);
        EXPECT_EQ(d->startingClips.size(), 1u);
        EXPECT_EQ(d->randomClips.size(), 2u);
        EXPECT_FALSE(d->deathClips.empty());
        EXPECT_FALSE(d->jumpClips.empty());
        EXPECT_TRUE(d->eatingClip && d->drinkingClip && d->swimmingClip);
        // The flag decides which clip is required: footsteps when it is set, the running clip
        // otherwise.
        EXPECT_TRUE(d->playFootStepSound ? static_cast<bool>(d->footStepClip)
                                         : static_cast<bool>(d->runningClip));
        // Only the recipe's name tells a riding body. The comparison works both ways: a rider must
        // have the ride clip and any other body must not.
        const bool rides = recipe.name.find("Rider") != std::string::npos;
        EXPECT_EQ(static_cast<bool>(d->animalRideClip), rides);
    }
}

// A game on the island, heard through the loopback mixer.
class IslandSoundTest : public test::StoreFixture {
protected:
    IslandSoundTest() {
        RegisterResources(scene);
        scene.Load(BuildWorld);
        auto backend = std::make_unique<LoopbackBackend>(22050);
        // The raw pointer is taken before the backend moves into the audio system, which owns it
        // from then on; it serves only to read the mixed samples.
        loopback = backend.get();
        scene.EnsureSystem<AudioSystem>().SetBackend(std::move(backend));
        scene.Step(1);
    }
    ~IslandSoundTest() override {
        scene.Load(nullptr);
        GameController::ResetProcessState();
    }
    // The largest absolute sample in the loopback's buffer, or 0 if nothing has been mixed yet.
    float Peak() const {
        float peak = 0;
        for (float s : loopback->samples()) peak = std::max(peak, std::fabs(s));
        return peak;
    }
    Scene scene;
    LoopbackBackend* loopback = nullptr;
};

TEST_F(IslandSoundTest, TheMenuThemeGivesWayToTheDaysOrNightsTrackAndTheAnimalIsHeard) {
    SoundManager* sounds = GameController::SharedController()->soundManager.Get();
    ASSERT_NE(sounds, nullptr);
    ASSERT_TRUE(sounds->backgroundSource);
    EXPECT_EQ(sounds->backgroundSource->clip()->name(), "MenuTheme");
    scene.Advance(2);
    EXPECT_GT(Peak(), 0.1f) << "the menu is not silent";

    std::vector<std::string> started;
    // Added after the menu has played and before the game starts, so the list holds what the game
    // itself sets off, from its first clip on.
    scene.GetSystem<AudioSystem>()->OnClipStarted.Add(
        [&started](const AudioSource&, const AudioClip& clip) { started.push_back(clip.name()); },
        this);
    // Read before the start so that the expected track fits whatever hour the world opens at.
    const bool day = sounds->IsDay();
    GameController::SharedController()->StartGame();
    // No frame is stepped in between: StartGame itself must change the music.
    EXPECT_EQ(sounds->backgroundSource->clip()->name(), day ? "DayTrack1" : "NightTrack1");
    scene.Advance(3);
    EXPECT_NE(std::find(started.begin(), started.end(), "WolfStart"), started.end())
        << "the wolf's first idle call";

    Entity* player = scene.FindWithTag("Player");
    ASSERT_NE(player, nullptr);
    auto* voice = player->GetComponent<PlayerSoundPlayer>();
    ASSERT_NE(voice, nullptr);
    ASSERT_TRUE(voice->eatSource);
    EXPECT_EQ(voice->eatSource->clip()->name(), "Eating");

    // The loopback mixer counts as a sound device, so captions are off until asked for.
    auto* captions = scene.FindObjectOfType<CaptionFeed>();
    ASSERT_NE(captions, nullptr);
    EXPECT_FALSE(captions->captionsOn());
    captions->SetCaptionsOn(true);
    sounds->PlayMateReplySound();
    // The whole list is compared, so the reply must be the only caption showing.
    EXPECT_EQ(captions->Lines(), std::vector<std::string>{"[the mate answers]"});
}

}  // namespace
}  // namespace fp::content
