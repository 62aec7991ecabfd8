#pragma once
// The advertising mediation: asks the networks in priority order for an interstitial or a
// rewarded video, and tells the game when audio must be muted while an advertisement plays.
// On this platform only the house network has anything to show; the partner networks are there
// so priorities and identifiers keep their meaning where their SDKs exist.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/ads/AdNetwork.h"
#include "game/ads/HouseAdNetwork.h"

namespace fp {

struct AdNetworkSettings {
    std::string name;
    std::string appId;
    std::string interstitialId;
    std::string rewardedId;
    std::string sdkKey;  // the network that takes one key instead of three identifiers
    int interstitialPriority = 0;  // 1 is asked first; 0 or less leaves the network out
    int rewardedPriority = 0;
    bool testMode = false;
};

struct AdsSettings {
    bool adsAllowed = true;
    std::array<AdNetworkSettings, 4> networks;
    bool showAdAtLaunch = false;
    float interstitialMinimumIntervalSeconds = 90;
};

class AdsManager {
public:
    static AdsManager& Shared();
    // Raised with true when an advertisement starts and false when it ends.
    static Event<void(bool)> OnMuteAudioSources;

    AdsManager();

    // Networks named "house" are ours; every other name is a partner without an SDK here.
    void Initialize(const AdsSettings& settings);
    bool IsInitialized() const { return initialized_; }

    bool IsRewardedVideoAvailable() const;
    // `onDone(true)` when the video was watched to its reward, false otherwise (also when none
    // could be shown). Called exactly once.
    void ShowRewardedVideo(std::function<void(bool)> onDone);
    // Interstitials keep a minimum real-time interval between them unless forced.
    void ShowInterstitial(bool isForced);

    // Real seconds; the scene's ad panel calls this every frame, paused or not.
    void Advance(float seconds);

    bool IsShowing() const { return showing_; }
    HouseAdNetwork* House() const { return house_; }

    // Back to the state at process start (tests).
    void Reset();

private:
    AdNetwork* FirstReady(AdKind kind) const;
    void Begin();
    void End();

    AdsSettings settings_;
    std::vector<std::unique_ptr<AdNetwork>> networks_;  // parallel to settings_.networks
    HouseAdNetwork* house_ = nullptr;
    bool initialized_ = false;
    bool showing_ = false;
    double clock_ = 0;
    double lastInterstitialEnd_ = -1e9;
};

}  // namespace fp
