#pragma once
// The menu's points page: the free ways to earn points (a rewarded video, sharing the game,
// the maker's social page) and the player's points. The video pays once per request, into the
// store, even when the page has closed before the video ends.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace fp {

class Text;
struct ShareResult;

class GetPointsUI : public Component {
public:
    Ref<Entity> freePanelObj;
    Ref<Text> totalPointsText;
    Ref<Text> watchVideoRewardText;
    int watchVideoRewardAmount = 100;  // points for one watched video

    void UpdateTotalPointsText();
    void AwardPoints(int points);
    void OnWatchVideoPressed();
    void RewardedVideoSeen();
    void OnSharePressed();
    void OnLikeUsPressed();
    static std::string GetShareURL();
    // The message the share button sends.
    static std::string ShareMessage();

    // A video asked for and not answered yet.
    bool IsVideoPending() const { return videoRequest_ && !videoRequest_->answered; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    // Tells the player where the share went.
    void OnShared(const ShareResult& result);
    bool shareAsked_ = false;

    // Shared with the advertising callback, which may come after the page is gone.
    struct VideoRequest {
        bool answered = false;
        GetPointsUI* page = nullptr;
    };
    std::shared_ptr<VideoRequest> videoRequest_;
};

}  // namespace fp
