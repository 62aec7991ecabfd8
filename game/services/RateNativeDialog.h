#pragma once
// Asks the player to rate the game after some launches: at each launch count in
// appLaunchesToShowReview and at every multiple of reviewEveryAppLaunch, until the player
// presses the rate button once. A launch is counted once per run of the application and only
// with an internet connection, since rating needs the store page.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace fp {

class RateNativeDialog : public Component {
public:
    static constexpr const char* appLaunchKey = "Vell_App_Launch_Count";
    static constexpr const char* hasRateKey = "Vell_Has_Rated_App";
    static constexpr int reviewTag = 888;

    std::vector<int> appLaunchesToShowReview{3, 10};
    int reviewEveryAppLaunch = 20;
    std::string rateTitle = "Enjoying Frostpaw?";
    std::string rateMessage = "If you like the game, please take a moment to rate it.";
    std::string rateButtonTitle = "Rate Now";
    std::string rateRejectButtonTitle = "Not Now";

    void UpdateAppLaunchCount();
    void CheckForPrompt();
    void AlertViewClicked(int alertTag, int clickedIndex);
    // True when the stored launch count asks for the prompt.
    bool ShouldPrompt();

    // Back to process start (tests).
    static void ResetProcessState() { hasCheckedForPrompt = false; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    static bool hasCheckedForPrompt;
    bool subscribed_ = false;
};

}  // namespace fp
