/*
 * Tests the advertising service, the remote configuration that feeds it and the start-up step that
 * joins the two. Advertising time moves only when a test advances it, directly or through a scene
 * with the panel, so lengths and intervals are checked without waiting. The service and the
 * start-up step keep state for the whole process, so tests reset them around their work. The
 * configuration tests mostly use objects of their own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/ads/AdPanel.h"
#include "game/ads/AdsManager.h"
#include "game/ads/RemoteConfigManager.h"
#include "game/gameflow/Initializor.h"

namespace fp::test {
namespace {

using ::testing::ElementsAre;

// Records each mute request in order: true when an advertisement starts, false when it ends.
class AdsTest : public ::testing::Test {
protected:
    AdsTest() {
        ads.Reset();
        AdsManager::OnMuteAudioSources.Add([this](bool mute) { mutes.push_back(mute); }, this);
    }
    ~AdsTest() override {
        // The listener captures this fixture, so it must go before the fixture does; otherwise the
        // shared service would call into a destroyed object.
        AdsManager::OnMuteAudioSources.RemoveOwner(this);
        ads.Reset();
    }
    // Lists three partners and "house". Only "house" has something to show in these tests, so the
    // calls on House() act on the advertisement that is running.
    void InitializeWithHouse(float interval = 90) {
        AdsSettings settings;
        settings.networks = {AdNetworkSettings{"partnerA", "", "", "", "", 1, 1},
                             AdNetworkSettings{"partnerB", "", "", "", "", 2, 2},
                             AdNetworkSettings{"partnerC", "", "", "", "key", 3, 3},
                             AdNetworkSettings{"house", "", "", "", "", 4, 4}};
        settings.interstitialMinimumIntervalSeconds = interval;
        ads.Initialize(settings);
    }

    AdsManager& ads = AdsManager::Shared();
    std::vector<bool> mutes;
};

TEST_F(AdsTest, RewardedVideoWatchedToTheEndRewardsAndMutesForItsLength) {
    InitializeWithHouse();
    ASSERT_TRUE(ads.IsRewardedVideoAvailable()) << "the house network stands in for the partners";
    std::vector<bool> results;
    ads.ShowRewardedVideo([&](bool rewarded) { results.push_back(rewarded); });
    EXPECT_THAT(mutes, ElementsAre(true));
    EXPECT_FALSE(ads.IsRewardedVideoAvailable()) << "one advertisement at a time";
    // The video is still running at 4.9 s and over at 5.1 s, so the two checks enclose the moment
    // the reward is given.
    ads.Advance(4.9f);
    EXPECT_TRUE(results.empty());
    ads.Advance(0.2f);
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_THAT(mutes, ElementsAre(true, false));
}

TEST_F(AdsTest, RewardedVideoClosedEarlyGivesNoReward) {
    InitializeWithHouse();
    std::vector<bool> results;
    ads.ShowRewardedVideo([&](bool rewarded) { results.push_back(rewarded); });
    ads.Advance(1);
    ads.House()->Close();
    // Runs well past the video's full length, to show that an early close answers once and no late
    // reward follows.
    ads.Advance(10);
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_THAT(mutes, ElementsAre(true, false));
}

TEST_F(AdsTest, NothingToShowAnswersFalseAtOnceWithoutMuting) {
    std::vector<bool> results;
    ads.ShowRewardedVideo([&](bool rewarded) { results.push_back(rewarded); });
    EXPECT_THAT(results, ElementsAre(false)) << "not initialised";
    AdsSettings partnersOnly;
    // A partner without the house network leaves nothing to show, so being initialised is not
    // enough. The callback must still be answered, or the caller would wait for ever.
    partnersOnly.networks = {AdNetworkSettings{"partnerA", "", "", "", "", 1, 1}};
    ads.Initialize(partnersOnly);
    EXPECT_FALSE(ads.IsRewardedVideoAvailable());
    ads.ShowRewardedVideo([&](bool rewarded) { results.push_back(rewarded); });
    EXPECT_THAT(results, ElementsAre(false, false));
    EXPECT_TRUE(mutes.empty());
}

TEST_F(AdsTest, InterstitialsKeepTheirMinimumIntervalUnlessForced) {
    InitializeWithHouse(30);
    // Tries to show an interstitial and says whether it appeared. One that did is closed after 0.5
    // + 2 = 2.5 s, since the close at 0.5 s comes too early to count.
    auto showAndClose = [&](bool forced) {
        ads.ShowInterstitial(forced);
        bool shown = ads.IsShowing();
        if (shown) {
            ads.Advance(0.5f);
            ads.House()->Close();  // still locked: ignored
            EXPECT_TRUE(ads.IsShowing());
            ads.Advance(2);
            ads.House()->Close();
        }
        return shown;
    };
    EXPECT_TRUE(showAndClose(false)) << "the first one may show";
    ads.Advance(10);
    // Only 10 s have passed since the first one closed, less than the 30 s interval.
    EXPECT_FALSE(showAndClose(false));
    EXPECT_TRUE(showAndClose(true));
    // 31 s after the forced one closed, the interval is over again.
    ads.Advance(31);
    EXPECT_TRUE(showAndClose(false));
    // Three of the four attempts showed, with one mute and one unmute for each.
    EXPECT_EQ(mutes.size(), 6u);
}

TEST_F(AdsTest, ThePanelRunsTheCountdownOnRealTimeEvenWhilePaused) {
    InitializeWithHouse();
    Scene scene;
    scene.CreateEntity("AdPanel").AddComponent<AdPanel>();
    // Scaled game time stands still, so a countdown that used it would never end. The test does
    // not advance the service itself; the panel has to do it as the scene runs.
    scene.time().SetTimeScale(0);
    std::vector<bool> results;
    ads.ShowRewardedVideo([&](bool rewarded) { results.push_back(rewarded); });
    scene.Advance(6);
    EXPECT_THAT(results, ElementsAre(true));
}

TEST(RemoteConfigTest, ReadsTheShippedDefaultsAndCallsBackOncePerInitialize) {
    RemoteConfigManager config;
    config.SetSourcePath(FROSTPAW_CONTENT_DATA_DIR "/remote_config.json");
    int calls = 0;
    config.Initialize([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(config.IsReady());
    EXPECT_EQ(config.GetInt("house_rewarded_priority"), 4);
    EXPECT_TRUE(config.GetBool("ads_enabled"));
    EXPECT_EQ(config.GetString("missing", "fallback"), "fallback");
    EXPECT_EQ(config.GetInt("house_app_id", -1), -1) << "a value of another type reads as the fallback";
}

TEST(RemoteConfigTest, ABrokenFileLeavesDefaultsAndStillCompletes) {
    std::string path = ::testing::TempDir() + "/broken_remote_config.json";
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before it is read.
    std::ofstream(path) << "{ not json";
    RemoteConfigManager config;
    config.SetSourcePath(path);
    LogCapture log;
    int calls = 0;
    config.Initialize([&] { ++calls; });
    // Completion is reported even when loading fails, so start-up code that waits for it can go
    // on.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log.Count(LogLevel::kWarning), 1);
    EXPECT_EQ(config.GetInt("house_rewarded_priority", 7), 7);
}

TEST(RemoteConfigTest, NumbersThatDoNotFitTheAskedTypeKeepTheDefaultAndWarn) {
    struct Case {
        const char* json;
        bool asInt;
        double expected;  // the fallback is 7
        bool warns;
    };
    // The first two are the limits of a 32-bit int and must pass unchanged. 18446744073709551615
    // is 2^64 - 1, too big even for a signed 64-bit value, and 5e55 is beyond a float's maximum of
    // about 3.4e38. A string or a boolean is another type, not a bad number, so it gives the
    // fallback without a warning.
    const Case cases[] = {
        {"2147483647", true, 2147483647, false},
        {"-2147483648", true, -2147483648.0, false},
        {"3333333333", true, 7, true},
        {"-3333333333", true, 7, true},
        {"18446744073709551615", true, 7, true},
        {"2.5", true, 7, true},
        {"\"12\"", true, 7, false},
        {"0.25", false, 0.25, false},
        {"-3e38", false, -3e38f, false},
        {"5e55", false, 7, true},
        {"-5e55", false, 7, true},
        {"true", false, 7, false},
    };
    for (const Case& c : cases) {
        RemoteConfigManager config;
        ASSERT_TRUE(config.LoadFromText(std::string("{\"v\": ") + c.json + "}")) << c.json;
        // Starts after the text is loaded, so only warnings from the getter are counted.
        LogCapture log;
        const double got = c.asInt ? static_cast<double>(config.GetInt("v", 7))
                                   : static_cast<double>(config.GetFloat("v", 7));
        EXPECT_EQ(got, c.expected) << c.json;
        EXPECT_EQ(log.Count(LogLevel::kWarning), c.warns ? 1 : 0) << c.json;
    }
}

TEST(InitializorTest, StartsTheAdvertisingServiceFromTheConfigurationOncePerProcess) {
    // An earlier test may have left either one started, and then the first call would prove
    // nothing.
    Initializor::ResetProcessState();
    AdsManager::Shared().Reset();
    RemoteConfigManager::Shared().SetSourcePath(FROSTPAW_CONTENT_DATA_DIR "/remote_config.json");
    Initializor::Initialize();
    EXPECT_TRUE(AdsManager::Shared().IsInitialized());
    EXPECT_TRUE(AdsManager::Shared().IsRewardedVideoAvailable());
    // Stops the service by hand; if the second Initialize did its work again, the service would be
    // running afterwards.
    AdsManager::Shared().Reset();
    Initializor::Initialize();
    EXPECT_FALSE(AdsManager::Shared().IsInitialized()) << "the second call does nothing";
    // Clears the once-only mark so that later code in this process can initialise again.
    Initializor::ResetProcessState();
}

}  // namespace
}  // namespace fp::test
