/*
 * Takes the points page through requesting, watching and closing a house video, and checks what
 * the player gets: stored points, the page's texts and a popup. The fixture builds the page
 * inactive, a test may set up the house network, then a press requests a video and advancing the
 * shared ads manager plays it out. The ads manager and the game controller hold process-wide
 * state, so the fixture resets both before and after each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/audio/SoundManager.h"
#include "game/common/NumberFormat.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/MyDataController.h"
#include "game/ui/hud/Popup.h"
#include "game/ui/menus/GetPointsUI.h"
#include "tests/game/StoreFixture.h"

namespace fp::test {
namespace {

// The points page with its two texts, a controller for its popups and the house videos.
class PointsPageTest : public StoreFixture {
protected:
    PointsPageTest() {
        GameController::ResetProcessState();
        AdsManager::Shared().Reset();
        scene.resources().AddTemplate({"Popup", [](Entity& e) { e.AddComponent<Popup>(); }});
        Entity& game = scene.CreateEntity("Game");
        controller = &game.AddComponent<GameController>();
        controller->soundManager = &scene.CreateEntity("Sound").AddComponent<SoundManager>();
        Entity& pageEntity = scene.CreateEntity("Points");
        // Inactive while its fields are filled, so that opening it in a test finds the texts, the
        // reward and the panel in place.
        pageEntity.SetActive(false);
        page = &pageEntity.AddComponent<GetPointsUI>();
        page->totalPointsText = &scene.CreateEntity("Total", &pageEntity.transform()).AddComponent<Text>();
        page->watchVideoRewardText =
            &scene.CreateEntity("Reward", &pageEntity.transform()).AddComponent<Text>();
        page->watchVideoRewardAmount = 250;
        Entity& panel = scene.CreateEntity("Free", &pageEntity.transform());
        // Opening the page is expected to move the panel to x -205 and leave y 12 and z 0 as set
        // here.
        panel.transform().SetLocalPosition({40, 12, 0});
        page->freePanelObj = &panel;
    }
    ~PointsPageTest() override {
        AdsManager::Shared().Reset();
        GameController::ResetProcessState();
    }

    void HouseVideos() {
        AdsSettings settings;
        settings.networks[3] = AdNetworkSettings{"house", "", "", "", "", 1, 1};
        AdsManager::Shared().Initialize(settings);
    }
    // The message of the popup standing now, or "" when none.
    std::string PopupText() {
        // Runs a frame before looking, so each call also moves the scene forward.
        scene.Step(1);
        auto popups = scene.FindObjectsOfType<Popup>();
        return popups.empty() ? "" : popups.back()->message();
    }
    // Carries the house video past its end, which is when the reward is paid.
    void WatchToTheEnd() { AdsManager::Shared().Advance(10); }

    Scene scene;
    GameController* controller = nullptr;
    GetPointsUI* page = nullptr;
};

TEST_F(PointsPageTest, ShowsRewardAndGroupedPointsWhenOpened) {
    MyDataController::IncrementPoints(1234567);
    page->entity().SetActive(true);
    EXPECT_EQ(page->totalPointsText->text, "1,234,567");
    EXPECT_EQ(page->watchVideoRewardText->text, "250 AP");
    EXPECT_EQ(page->freePanelObj->transform().localPosition(), Vector3(-205, 12, 0));
}

TEST_F(PointsPageTest, AWatchedVideoPaysOnceWhateverTheTaps) {
    HouseVideos();
    page->entity().SetActive(true);
    page->OnWatchVideoPressed();
    page->OnWatchVideoPressed();  // a second tap while the video plays
    WatchToTheEnd();
    EXPECT_EQ(MyDataController::GetMyPoints(), 250);
    EXPECT_EQ(page->totalPointsText->text, "250");
    EXPECT_EQ(PopupText(), "You have earned 250 points by watching a video.");

    page->OnWatchVideoPressed();  // the next video is a new request
    WatchToTheEnd();
    EXPECT_EQ(MyDataController::GetMyPoints(), 500);
}

TEST_F(PointsPageTest, NoVideoOrAnUnfinishedOneGivesNothing) {
    page->entity().SetActive(true);
    page->OnWatchVideoPressed();
    EXPECT_EQ(PopupText(), "No Video available right now. Try again later.");
    // The refusal popup has to go first, or the final check for no popup would still find it.
    controller->RemovePopup();

    HouseVideos();
    page->OnWatchVideoPressed();
    // Closed before its end, so neither points nor a popup may follow.
    AdsManager::Shared().House()->Close();
    EXPECT_EQ(MyDataController::GetMyPoints(), 0);
    EXPECT_EQ(PopupText(), "");
}

TEST_F(PointsPageTest, AVideoEndingAfterThePageIsGoneStillPays) {
    HouseVideos();
    page->entity().SetActive(true);
    page->OnWatchVideoPressed();
    scene.Destroy(page->entity());
    // Lets the destruction take effect before the video ends, so the payment has to work without
    // the page.
    scene.Step(1);
    WatchToTheEnd();
    EXPECT_EQ(MyDataController::GetMyPoints(), 250);
}

TEST(NumberFormat, GroupsThousands) {
    // INT64_MIN has no positive counterpart in 64 bits, so a formatter that simply negates its
    // input would overflow on it.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {-45210, "-45,210"},
        {INT64_MIN, "-9,223,372,036,854,775,808"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(FormatPoints(value), text) << value;
}

}  // namespace
}  // namespace fp::test
