/*
 * Checks a sound manager's choice of music, its volumes, its muting and its one-shot event sounds.
 * NewManager fills in the clips, a test may change them, and Init comes before anything is played.
 * Music and taps run on kept sources, while event sounds get short-lived ones on the camera. Track
 * positions and the mute outlive the manager, so two tests destroy one and build another to stand
 * for a scene reload.
 */
#include <gtest/gtest.h>

#include "tests/game/audio/SoundFixture.h"

namespace fp::test {
namespace {

class SoundManagerTest : public SoundFixture {
protected:
    SoundManager& NewManager() {
        auto& m = scene.CreateEntity("SoundManager").AddComponent<SoundManager>();
        m.menuBackgroundClip = Clip("Menu", 2);
        m.gameplayDayClips = {Clip("Day0", 2), Clip("Day1", 2)};
        m.gameplayNightClips = {Clip("Night0", 2)};
        m.buttonTapClip = Clip("Tap", 0.05f);
        m.ambushClip = Clip("Ambush", 0.4f);
        m.mateFoundClip = Clip("MateFound", 0.3f);
        m.tamingEatClip = Clip("TamingEat", 1.25f);
        m.bonFireStartClip = Clip("BonFireStart", 0.75f);
        return m;
    }
    // Checks both the source and its clip, so a missing track fails the comparison in the test
    // instead of following a null pointer.
    std::string Music(const SoundManager& m) const {
        return m.backgroundSource && m.backgroundSource->clip() ? m.backgroundSource->clip()->name()
                                                                : "";
    }
};

TEST_F(SoundManagerTest, GameMusicWalksEachListInTurnAcrossGamesAndScenes) {
    SoundManager* m = &NewManager();
    m->Init(1, 0.8f);
    m->PlayMenuBackgroundSound();
    EXPECT_EQ(Music(*m), "Menu");
    EXPECT_TRUE(m->backgroundSource->isPlaying());
    EXPECT_TRUE(m->backgroundSource->loop());

    struct Game {
        bool day;
        const char* track;
    };
    // Day and night keep separate positions. Day goes 0, 1 and then back to 0 after the two night
    // games, which do not move it. The night list has one track and so repeats it.
    for (const Game& g : {Game{true, "Day0"}, Game{true, "Day1"}, Game{false, "Night0"},
                          Game{false, "Night0"}, Game{true, "Day0"}}) {
        m->SetIsDay(g.day);
        m->PlayGameBackgroundSound();
        EXPECT_EQ(Music(*m), g.track);
        EXPECT_TRUE(m->backgroundSource->isPlaying());
        m->SetIsDay(!g.day);
        scene.Step(1, kFrame);
        EXPECT_EQ(Music(*m), g.track) << "night falling during a game keeps its track";
        m->PlayMenuBackgroundSound();
    }

    // A reload: the next scene's manager goes on where the last left off, even with a shorter
    // list (index 1 of a list of one).
    scene.Destroy(m->entity());
    scene.Step(1, kFrame);
    m = &NewManager();
    m->gameplayDayClips = {Clip("OnlyDay", 2)};
    m->Init(1, 0.8f);
    // The old manager was last told it was night, yet the new one plays a day track with no
    // SetIsDay call. The time of day is thus not carried over in the way the track position is.
    m->PlayGameBackgroundSound();
    EXPECT_EQ(Music(*m), "OnlyDay");

    m->gameplayNightClips.clear();
    m->SetIsDay(false);
    m->PlayGameBackgroundSound();
    EXPECT_FALSE(m->backgroundSource->isPlaying()) << "no night music is no music, quietly";
}

TEST_F(SoundManagerTest, VolumesReachTheirSourcesAndTheAdMuteLeavesThemAlone) {
    SoundManager& m = NewManager();
    auto& ambience = scene.CreateEntity("Wind").AddComponent<AudioSource>();
    m.extraBackgroundSources = {Ref<AudioSource>(ambience)};
    m.Init(0.6f, 0.5f);
    EXPECT_FLOAT_EQ(m.backgroundSource->volume(), 0.5f);
    EXPECT_FLOAT_EQ(ambience.volume(), 0.5f);
    EXPECT_FLOAT_EQ(m.buttonTapSource->volume(), 0.6f);

    m.PlayAmbushSound();
    // The last live source is the newest, here the ambush. No scene time passes before the pointer
    // is used again, so the source, which goes once its clip ends, is still there.
    AudioSource* early = LiveSources(*camera).back();
    m.ChangeBackgroundVolume(0.3f);
    m.ChangeSfxVolume(0.2f);
    m.PlayMateFoundSound();
    EXPECT_FLOAT_EQ(m.backgroundSource->volume(), 0.3f);
    EXPECT_FLOAT_EQ(ambience.volume(), 0.3f);
    EXPECT_FLOAT_EQ(m.buttonTapSource->volume(), 0.2f);
    EXPECT_FLOAT_EQ(early->volume(), 0.6f) << "a sound already playing keeps its volume";
    EXPECT_FLOAT_EQ(started.back().volume, 0.2f);

    // Mute is a flag of its own. If it worked by setting the volume to 0, the 0.3 would be lost
    // and could not come back after the advertisement.
    m.MuteBackgroundSources(true);
    EXPECT_TRUE(m.backgroundSource->mute());
    EXPECT_TRUE(ambience.mute());
    EXPECT_FLOAT_EQ(m.backgroundSource->volume(), 0.3f);
    m.MuteBackgroundSources(false);
    EXPECT_FALSE(ambience.mute());
}

TEST_F(SoundManagerTest, AnAdMuteJustBeforeAReloadStillHoldsInTheNextScene) {
    SoundManager* m = &NewManager();
    m->Init(1, 1);
    m->PlayMenuBackgroundSound();
    EXPECT_GT(PeakOver(1.5f), 0.45f) << "the menu theme is heard";
    m->MuteBackgroundSources(true);
    PeakOver(1);  // the music fades away rather than stopping with a click
    EXPECT_EQ(PeakOver(0.2f), 0.0f);

    // The old manager is gone before the new one is built, so the mute can only have survived in
    // state that outlives the object.
    scene.Destroy(m->entity());
    scene.Step(1, kFrame);
    m = &NewManager();
    m->Init(1, 1);
    m->PlayMenuBackgroundSound();
    EXPECT_TRUE(m->muted);
    EXPECT_EQ(PeakOver(1.5f), 0.0f) << "no music over the advertisement";
    m->MuteBackgroundSources(false);
    EXPECT_GT(PeakOver(1.5f), 0.45f);
}

TEST_F(SoundManagerTest, EventSoundsEachGetASourceOnTheCameraThatGoesWhenTheClipEnds) {
    SoundManager& m = NewManager();
    m.Init(0.7f, 0.5f);
    const std::size_t kept = LiveSources(*camera).size();  // the music and the tap source
    m.PlayAmbushSound();
    m.PlayAmbushSound();
    EXPECT_EQ(LiveSources(*camera).size(), kept + 2) << "overlapping requests, a source each";
    EXPECT_EQ(StartedClips(), (std::vector<std::string>{"Ambush", "Ambush"}));
    EXPECT_FLOAT_EQ(started.back().volume, 0.7f);
    EXPECT_NE(started[0].source, started[1].source);
    EXPECT_NEAR(m.PlayTamingEatSound(), 1.25f, 1e-3f) << "the caller waits for the munching";
    EXPECT_NEAR(m.PlayBonFireStartSound(), 0.75f, 1e-3f);

    m.bossDefeatClip = nullptr;
    m.PlayBossDefeatSound();
    m.woodBuildClips.clear();
    m.PlayWoodBuildSound();
    EXPECT_EQ(started.size(), 4u) << "absent clips are skipped quietly";

    // Four sounds began together: two ambushes of 0.4 s, the taming sound of 1.25 s and the
    // bonfire of 0.75 s. At 0.5 s the last two remain, and at 1.5 s none do.
    scene.Advance(0.5f, kFrame);
    EXPECT_EQ(LiveSources(*camera).size(), kept + 2) << "the ambushes are done, the rest not";
    scene.Advance(1, kFrame);
    EXPECT_EQ(LiveSources(*camera).size(), kept);
}

TEST_F(SoundManagerTest, TapsUpgradesAndPurchasesShareTheTapSource) {
    SoundManager& m = NewManager();
    m.upgradeClip = Clip("Upgrade", 0.2f);
    m.magicPurchaseClip = Clip("Purchase", 0.2f);
    m.Init(1, 1);
    // Counted after Init, so an unchanged count below shows that the three sounds made no sources
    // of their own.
    const std::size_t kept = LiveSources(*camera).size();
    m.PlayButtonTapSound();
    m.PlayUpgradeSound();
    m.PlayMagicPurchaseSound();
    EXPECT_EQ(LiveSources(*camera).size(), kept);
    for (const Started& s : started) EXPECT_EQ(s.source, m.buttonTapSource.Get()) << s.clip;
    EXPECT_EQ(StartedClips(), (std::vector<std::string>{"Tap", "Upgrade", "Purchase"}));
}

}  // namespace
}  // namespace fp::test
