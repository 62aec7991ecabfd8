/*
 * Turns the popup's buttons into advertisement requests, a scene reload and message popups. Show
 * resets which buttons are visible before the card animates in. Messages go through the shared
 * GameController and are dropped when there is none.
 */
#include "game/ui/hud/GameOverPopup.h"

#include <string>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "game/ads/AdsManager.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/MyDataController.h"
#include "game/ui/ButtonTap.h"
#include "game/ui/hud/PanelPop.h"
#include "game/ui/menus/GetPointsUI.h"

namespace fp {
namespace {

void ShowPopup(const std::string& msg, const std::string& button) {
    if (GameController* game = GameController::SharedController()) game->AddPopup(msg, button, {});
}

}  // namespace

std::string GameOverPopup::EarnedMessage(int amount) {
    return "You have earned " + std::to_string(amount) + " points by watching a video.";
}

void GameOverPopup::Show() {
    entity().SetActive(true);
    // Set on every opening, so active states left from the scene or an earlier showing do not
    // carry over.
    if (Entity* reset = resetBossesBtnObj.Get()) reset->SetActive(false);
    for (auto& button : offlineBtnObjs) {
        if (button) button->SetActive(true);
    }
    for (auto& button : onlineBtnObjs) {
        if (button) button->SetActive(false);
    }
    PopIn(panel.Get());
}

void GameOverPopup::Hide() { entity().SetActive(false); }

void GameOverPopup::OnRestartPressed() {
    PlayButtonTap();
    AdsManager::Shared().ShowInterstitial(false);
    scene().Reload();
}

void GameOverPopup::OnMoreGamePressed() {
    PlayButtonTap();
    AdsManager::Shared().ShowInterstitial(true);
}

void GameOverPopup::OnBonusPointsPressed() {
    PlayButtonTap();
    AdsManager& ads = AdsManager::Shared();
    // Checked before asking for a video, so the player gets a message instead of a button that
    // does nothing.
    if (!ads.IsRewardedVideoAvailable()) {
        ShowPopup(kNoVideoMessage, "Ok");
        return;
    }
    // The video outlives nothing of this popup: the reward is read and granted when it ends.
    ads.ShowRewardedVideo([](bool watched) {
        // A video reported as not watched grants nothing and shows no message.
        if (!watched) return;
        // Looked up when the video ends and not captured, so the callback holds no pointer to this
        // popup or the page. If the game or the points page is absent then, no points are granted.
        GameController* game = GameController::SharedController();
        const GetPointsUI* points = game ? game->getPointsUI.Get() : nullptr;
        if (!points) return;
        // Read once, so the points granted and the amount in the message agree.
        const int amount = points->watchVideoRewardAmount;
        MyDataController::IncrementPoints(amount);
        ShowPopup(EarnedMessage(amount), "Ok");
    });
}

void GameOverPopup::OnRespawnPressed() {
    ShowPopup(kPleaseWaitMessage, "");
    PlayButtonTap();
}

void GameOverPopup::OnResetBossesPressed() { PlayButtonTap(); }

}  // namespace fp
