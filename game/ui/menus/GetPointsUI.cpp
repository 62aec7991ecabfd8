/*
 * Pays points for a watched video, starts a share, opens the social page and reports outcomes in
 * popups. The video's answer comes through a callback holding a shared VideoRequest: while the
 * page lives it goes to RewardedVideoSeen, afterwards straight to the store. A share's outcome
 * comes back through the OnShared event, which the page listens to from creation to destruction,
 * with shareAsked_ marking that a result is expected.
 */
#include "game/ui/menus/GetPointsUI.h"

#include "engine/core/Entity.h"
#include "engine/platform/Platform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/common/NumberFormat.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/GameData.h"
#include "game/gameflow/MyDataController.h"
#include "game/services/LocalShareService.h"
#include "game/services/ShareBunch.h"
#include "game/services/ShareController.h"
#include "game/services/WebLinks.h"
#include "game/ui/ButtonTap.h"

namespace fp {
namespace {

void Popup(const std::string& message) {
    // Without a shared game controller the message is dropped.
    if (GameController* controller = GameController::SharedController()) {
        controller->AddPopup(message, "Ok", nullptr);
    }
}

}  // namespace

void GetPointsUI::OnCreate() { LocalShareService::Shared().OnShared.Add(this, &GetPointsUI::OnShared); }

void GetPointsUI::OnShared(const ShareResult& result) {
    // The event belongs to a shared service, so a result this page did not ask for is ignored.
    // Clearing the flag before reporting makes later results silent until the next press.
    if (!shareAsked_) return;
    shareAsked_ = false;
    if (!result.shared) {
        Popup("The game could not be shared.");
        return;
    }
    std::string where = "Shared! The message is in " + result.textPath;
    if (!result.imagePath.empty()) where += " and a picture in " + result.imagePath;
    where += result.copiedToClipboard ? ". It is on the clipboard too." : ".";
    Popup(where);
}

void GetPointsUI::OnEnable() {
    if (freePanelObj) {
        // An interface panel stands where its rect says; anything else by its transform.
        if (auto* rect = freePanelObj->GetComponent<RectTransform>()) {
            rect->anchoredPosition.x = -205;
        } else {
            Vector3 at = freePanelObj->transform().localPosition();
            at.x = -205;
            freePanelObj->transform().SetLocalPosition(at);
        }
    }
    if (watchVideoRewardText) {
        watchVideoRewardText->text = std::to_string(watchVideoRewardAmount) + " AP";
    }
    UpdateTotalPointsText();
}

void GetPointsUI::OnDestroy() {
    LocalShareService::Shared().OnShared.Remove(this, &GetPointsUI::OnShared);
    // The callback may still hold the request. Clearing page keeps it from calling into a
    // destroyed object and sends the reward directly to the store.
    if (videoRequest_) videoRequest_->page = nullptr;
}

void GetPointsUI::UpdateTotalPointsText() {
    if (totalPointsText) totalPointsText->text = FormatPoints(MyDataController::GetMyPoints());
}

void GetPointsUI::AwardPoints(int points) {
    // The store changes first, because the text is then read back from it.
    MyDataController::IncrementPoints(points);
    UpdateTotalPointsText();
}

void GetPointsUI::OnWatchVideoPressed() {
    PlayButtonTap();
    // A second tap while the first video is on its way would pay twice.
    if (IsVideoPending()) return;
    AdsManager& ads = AdsManager::Shared();
    if (!ads.IsRewardedVideoAvailable()) {
        Popup("No Video available right now. Try again later.");
        return;
    }
    auto request = std::make_shared<VideoRequest>();
    request->page = this;
    // Kept before the video is asked for, so IsVideoPending already holds while ShowRewardedVideo
    // runs.
    videoRequest_ = request;
    // Copied now, since the callback cannot read the page's field once the page is gone.
    const int amount = watchVideoRewardAmount;
    ads.ShowRewardedVideo([request, amount](bool watched) {
        // The first answer sets the flag before anything is paid, so a repeated callback pays
        // nothing.
        if (request->answered) return;
        request->answered = true;
        // A video not watched to the reward pays nothing, but the request is already answered, so
        // the next tap can ask for another.
        if (!watched) return;
        if (request->page) {
            request->page->RewardedVideoSeen();
        } else {
            MyDataController::IncrementPoints(amount);
        }
    });
}

void GetPointsUI::RewardedVideoSeen() {
    AwardPoints(watchVideoRewardAmount);
    Popup("You have earned " + std::to_string(watchVideoRewardAmount) +
          " points by watching a video.");
}

std::string GetPointsUI::GetShareURL() { return WebLinks::StorePage(); }

std::string GetPointsUI::ShareMessage() { return std::string(GameData::shareMsg) + GetShareURL(); }

void GetPointsUI::OnSharePressed() {
    PlayButtonTap();
    const std::string message = ShareMessage();
    // Set before the share starts, so a result arriving during the call is still reported.
    shareAsked_ = true;
    if (Platform::Current() == PlatformKind::kAndroid) {
        if (ShareBunch* bunch = ShareBunch::GetInstance()) bunch->ShareText(message);
        return;
    }
    // The iPhone and the desktop share through the share controller, with a picture of the
    // screen.
    if (ShareController* share = ShareController::SharedController()) {
        share->ShowView(message, {}, 0, 0);
    }
}

void GetPointsUI::OnLikeUsPressed() {
    PlayButtonTap();
    WebLinks::Open(GameData::facebookPageURL);
}

}  // namespace fp
