/*
 * Drives the prompt for a rating, the sharing services, the analytics log and the web links, and
 * checks them by what leaves the program: addresses opened, alerts presented, files written.
 * ServicesTest replaces the outgoing calls with callbacks that append to vectors and sends written
 * files to a folder of its own. The services are process-wide singletons, so the constructor sets
 * their state and the destructor takes the callbacks out again. A test usually sets platform and
 * reachability first, steps a scene so that its components start, and then reads the vectors, the
 * store or the files. Messages reaching the gateway's receiver are passed straight to
 * LocalShareService.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/platform/UrlOpener.h"
#include "game/services/AnalyticsLog.h"
#include "game/services/FBTracker.h"
#include "game/services/LocalShareService.h"
#include "game/services/NativeGateway.h"
#include "game/services/RateNativeDialog.h"
#include "game/services/ShareBunch.h"
#include "game/services/ShareController.h"
#include "game/services/VellAlertView.h"
#include "game/services/WebLinks.h"
#include "tests/game/StoreFixture.h"

namespace fp::test {
namespace {

using ::testing::ElementsAre;

// Binary mode keeps the bytes as written, which the picture comparison needs. A file that cannot
// be opened gives an empty string, so a missing file shows up as a failed comparison.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A fresh store, a temporary folder for what the services write, a recorder instead of a
// browser, and the process-wide state of the services back at its start.
class ServicesTest : public StoreFixture {
protected:
    ServicesTest() {
        // The test's name is part of the path, so two tests of this class do not write into one
        // folder. What an aborted earlier run left under the same name is removed before use.
        folder = std::filesystem::temp_directory_path() /
                 ("frostpaw-services-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        // This callback and the alert presenter below capture the object, so both must be
        // withdrawn in the destructor; otherwise a later test would call into a destroyed one.
        UrlOpener::SetRecorder([this](const std::string& url) { opened.push_back(url); });
        // Launches count only while the network is reachable, so tests begin online and go offline
        // by a further override.
        Reachability::Override(NetworkReachability::kViaLocalArea);
        VellAlertView::sharedInstance().SetPresenter(
            [this](const AlertRequest& request) { alerts.push_back(request); });
        RateNativeDialog::ResetProcessState();
        FBTracker::ResetProcessState();
        SocialAnalytics::Shared().Reset();
        ShareBunch::ResetProcessState();
        LocalShareService::Shared().Reset();
        LocalShareService::Shared().SetFolder((folder / "shared").string());
        AnalyticsLog::Shared().SetFile((folder / "analytics.log").string());
        NativeGateway::Shared().SetReceiver(
            [](const std::string& json) { LocalShareService::Shared().Receive(json); });
    }
    ~ServicesTest() override {
        UrlOpener::SetRecorder({});
        Reachability::Override(std::nullopt);
        VellAlertView::sharedInstance().SetPresenter({});
        NativeGateway::Shared().SetReceiver({});
        LocalShareService::Shared().Reset();
        AnalyticsLog::Shared().SetFile({});
        ShareBunch::ResetProcessState();
        Platform::Set(PlatformKind::kDesktop);
        // Deleted last, after the log has been pointed away from it.
        std::filesystem::remove_all(folder);
    }

    // One run of the application: a scene carrying the prompt, started; reloads reuse it.
    RateNativeDialog& Launch(Scene& scene, std::vector<int> launches = {3, 10}, int every = 20) {
        Entity& e = scene.CreateEntity("Rate");
        auto& dialog = e.AddComponent<RateNativeDialog>();
        // The schedule has to be set before the step, because the component's launch check runs
        // there and would otherwise see the default values.
        dialog.appLaunchesToShowReview = std::move(launches);
        dialog.reviewEveryAppLaunch = every;
        scene.Step(1);
        return dialog;
    }
    // A new run of the application: the once-per-run check may run again.
    std::vector<int> PromptedLaunches(int launches, std::vector<int> list, int every) {
        // Each pass resets the per-run state and builds a new scene, while the store stays, so the
        // saved launch count grows from pass to pass. A launch counts as prompted when it made the
        // alerts vector longer, and earlier alerts therefore do no harm. The numbers returned
        // count from this call's first pass, not from the stored count.
        std::vector<int> shown;
        for (int n = 1; n <= launches; ++n) {
            RateNativeDialog::ResetProcessState();
            const std::size_t before = alerts.size();
            Scene scene;
            Launch(scene, list, every);
            if (alerts.size() > before) shown.push_back(n);
        }
        return shown;
    }

    std::filesystem::path folder;
    std::vector<std::string> opened;
    std::vector<AlertRequest> alerts;
};

// With {3, 10} and a period of 20, launches 3 and 10 come from the list, 20 and 40 are multiples,
// and 41 shows that the launch after a multiple stays quiet.
TEST_F(ServicesTest, PromptComesAtTheListedLaunchesAndEveryMultipleUntilRated) {
    EXPECT_THAT(PromptedLaunches(41, {3, 10}, 20), ElementsAre(3, 10, 20, 40));
    ASSERT_FALSE(alerts.empty());
    EXPECT_EQ(alerts.back().tag, RateNativeDialog::reviewTag);
    EXPECT_EQ(alerts.back().positiveButtonTitle, "Rate Now");

    // Without this the stored count would go on from 41 and the next launches would not be numbers
    // 1 to 5.
    store().DeleteAll();
    alerts.clear();
    EXPECT_THAT(PromptedLaunches(5, {}, 0), ElementsAre()) << "a period of 0 asks at no launch";
    store().DeleteAll();
    // Every launch number is a multiple of -1, so each of the three asks.
    EXPECT_THAT(PromptedLaunches(3, {}, -1), ElementsAre(1, 2, 3));
}

TEST_F(ServicesTest, RatingOpensTheStoreOnceAndThePromptNeverReturns) {
    Platform::Set(PlatformKind::kAndroid);
    PromptedLaunches(3, {3}, 0);
    ASSERT_EQ(alerts.size(), 1u);
    // The scenes made inside PromptedLaunches are gone, so a dialog is kept alive here to hear the
    // answers. This is launch 4, which is neither listed nor a multiple, as the period is 0.
    Scene scene;
    RateNativeDialog::ResetProcessState();
    Launch(scene, {3}, 0);
    VellAlertView::sharedInstance().Answer(777, VellAlertView::kPositiveButton);
    VellAlertView::sharedInstance().Answer(RateNativeDialog::reviewTag, VellAlertView::kNegativeButton);
    EXPECT_FALSE(store().HasKey(RateNativeDialog::hasRateKey)) << "another dialog, or not now";
    VellAlertView::sharedInstance().Answer(RateNativeDialog::reviewTag, VellAlertView::kPositiveButton);
    EXPECT_EQ(store().GetInt(RateNativeDialog::hasRateKey), 1);
    EXPECT_THAT(opened, ElementsAre(std::string(WebLinks::StorePage())));
    alerts.clear();
    // A period of 1 would match every launch. The stored rating is the one thing that keeps these
    // 40 silent, and it survives the new runs because the store is not emptied.
    EXPECT_THAT(PromptedLaunches(40, {3, 10}, 1), ElementsAre());
}

TEST_F(ServicesTest, ALaunchCountsOncePerRunAndOnlyOnline) {
    // An offline start must not use up the run's single count, or the load after the connection
    // returns could not count.
    Reachability::Override(NetworkReachability::kNotReachable);
    {
        Scene scene;
        Launch(scene);
        EXPECT_EQ(store().GetInt(RateNativeDialog::appLaunchKey), 0) << "offline: not counted";
        Reachability::Override(NetworkReachability::kViaCarrierData);
        // ResetProcessState is not called between these loads, so together they are one run of the
        // application.
        scene.Reload();
        scene.Step(1);
        Launch(scene);
        EXPECT_EQ(store().GetInt(RateNativeDialog::appLaunchKey), 1) << "a later load tries again";
        scene.Reload();
        scene.Step(1);
        Launch(scene);
        EXPECT_EQ(store().GetInt(RateNativeDialog::appLaunchKey), 1) << "once per run";
    }
}

TEST_F(ServicesTest, GatewayMessagesAreJsonWhateverTheText) {
    // Quotes, a backslash, control characters and unbalanced braces each break a message pasted
    // together without escaping. The space after \x01 is needed, since the hex escape would
    // otherwise swallow the letter a.
    const std::string text = "say \"hi\"\\ \n\t\x01 and }{";
    // parse throws on malformed JSON, so this line already fails the test if the escaping is
    // wrong.
    const auto message = nlohmann::json::parse(
        NativeGateway::BuildMessage("ShareBunch", "shareText", {{"text", text}}));
    EXPECT_EQ(message["bunch"], "ShareBunch");
    EXPECT_EQ(message["method"], "shareText");
    EXPECT_EQ(message["params"]["text"], text);
    // Text that is not UTF-8 still makes a message.
    EXPECT_NO_THROW(nlohmann::json::parse(NativeGateway::BuildMessage("b", "m", {{"t", "\xff"}})));
}

TEST_F(ServicesTest, OneShareEndpointPerRunRegisteredOnAndroid) {
    // Chosen before Create, because the registration checked below is the one made on Android.
    Platform::Set(PlatformKind::kAndroid);
    EXPECT_TRUE(ShareBunch::Create());
    ShareBunch* first = ShareBunch::GetInstance();
    EXPECT_FALSE(ShareBunch::Create()) << "a reload's second endpoint is dropped";
    EXPECT_EQ(ShareBunch::GetInstance(), first);
    EXPECT_THAT(LocalShareService::Shared().registeredBunches(), ElementsAre("ShareBunch"));

    first->ShareText("look at this");
    // Nothing in the test creates this folder, and the iterator throws if it does not exist, so
    // the share has to have made it.
    const auto files = std::filesystem::directory_iterator(folder / "shared");
    int texts = 0;
    for (const auto& file : files) {
        if (file.path().extension() == ".txt") {
            ++texts;
            EXPECT_EQ(ReadFile(file.path()), "look at this\n");
        }
    }
    EXPECT_EQ(texts, 1);
}

TEST_F(ServicesTest, ShareWritesTextAndPictureAndSaysWhere) {
    std::vector<ShareResult> results;
    // The list is local while the service outlives the test, so the handler is removed before the
    // list goes away; the object's address serves only as the key for RemoveOwner.
    LocalShareService::Shared().OnShared.Add([&](const ShareResult& r) { results.push_back(r); }, this);
    ScreenCapture::SetServed(true);
    LocalShareService::Shared().Share("first");
    EXPECT_TRUE(results.empty()) << "waits for the next drawn frame";
    // Plays the next drawn frame and thereby completes the waiting share. The bytes are stored
    // unchanged, so they need not form a whole picture.
    ScreenCapture::Deliver({{0x89, 'P', 'N', 'G'}, 1, 1});
    ScreenCapture::SetServed(false);
    // With captures no longer served, this share finishes inside the call, and no second Deliver
    // is needed for its result.
    LocalShareService::Shared().Share("second");
    LocalShareService::Shared().OnShared.RemoveOwner(this);

    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(results[0].shared);
    EXPECT_EQ(ReadFile(results[0].textPath), "first\n");
    EXPECT_EQ(ReadFile(results[0].imagePath), std::string("\x89PNG", 4));
    EXPECT_TRUE(results[1].shared) << "no window: the text alone";
    EXPECT_TRUE(results[1].imagePath.empty());
    EXPECT_NE(results[0].textPath, results[1].textPath) << "a second share keeps the first";

    LocalShareService::Shared().SetFolder({});
    LocalShareService::Shared().OnShared.Add([&](const ShareResult& r) { results.push_back(r); }, this);
    LocalShareService::Shared().Share("nowhere", {1});
    LocalShareService::Shared().OnShared.RemoveOwner(this);
    // A failed share must still report. Had no result arrived, back() would be the second share,
    // which succeeded, and this check would fail.
    EXPECT_FALSE(results.back().shared);
}

TEST_F(ServicesTest, OnlyTheSharedControllerClearsItselfAndAnswersArrive) {
    Scene scene;
    auto& first = scene.CreateEntity("Share").AddComponent<ShareController>();
    auto& second = scene.CreateEntity("Share").AddComponent<ShareController>();
    scene.Step(1);
    EXPECT_EQ(ShareController::SharedController(), &first);
    // The second controller's teardown must compare itself with the shared pointer before clearing
    // it; the step gives the destruction a frame to run.
    scene.Destroy(second.entity());
    scene.Step(1);
    EXPECT_EQ(ShareController::SharedController(), &first) << "a duplicate leaves the live one";

    std::vector<bool> answers;
    first.SharingCompleteCallback = [&](bool done) { answers.push_back(done); };
    Platform::Set(PlatformKind::kIPhone);
    first.ShowView("from the phone", {}, 0, 0);
    EXPECT_THAT(answers, ElementsAre(true)) << "the phone shares through the local service";
    // The answer arrives as text and reaches the callback as a bool. The callback is still in
    // place after the first answer, so it can fire more than once.
    first.SharingComplete("false");
    EXPECT_THAT(answers, ElementsAre(true, false));
    scene.Destroy(first.entity());
    scene.Step(1);
    EXPECT_EQ(ShareController::SharedController(), nullptr);
}

TEST_F(ServicesTest, ActivationIsLoggedLocallyAtStartAndEachResume) {
    {
        Scene scene;
        scene.CreateEntity("Tracker").AddComponent<FBTracker>();
        scene.Step(1);
        // Neither the reload nor the second tracker may add a line: one initialisation and one
        // activation belong to the whole run, and the resume below adds exactly one more.
        scene.Reload();
        scene.Step(1);
        scene.CreateEntity("Tracker").AddComponent<FBTracker>();
        scene.Step(1);
        Application::SetPaused(true);
        Application::SetPaused(false);
    }
    std::vector<std::string> events;
    std::ifstream in(folder / "analytics.log");
    for (std::string line; std::getline(in, line);) {
        // The log holds one JSON object per line, and a line that does not parse throws and fails
        // the test.
        events.push_back(nlohmann::json::parse(line)["event"].get<std::string>());
    }
    EXPECT_THAT(events, ElementsAre("analytics initialised", "app activated", "app activated"));
}

TEST(WebLinks, OnlyHttpsAddressesOpen) {
    std::vector<std::string> opened;
    UrlOpener::SetRecorder([&](const std::string& url) { opened.push_back(url); });
    // The last address starts with https and a host but contains a line break, so the prefix alone
    // does not decide.
    for (const char* url : {"", "https://", "http://frostpaw.example", "file:///etc/passwd",
                            "javascript:alert(1)", "https://frostpaw.example/\n-x"}) {
        EXPECT_FALSE(WebLinks::Open(url)) << url;
    }
    EXPECT_TRUE(WebLinks::Open("https://frostpaw.example/community"));
    // Needed before the local vector goes out of scope, as this test has no destructor to withdraw
    // the recorder.
    UrlOpener::SetRecorder({});
    EXPECT_THAT(opened, ElementsAre("https://frostpaw.example/community"));
}

}  // namespace
}  // namespace fp::test
