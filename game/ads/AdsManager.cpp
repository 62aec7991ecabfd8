/*
 * Picks a network for each request and lets one advertisement play at a time. Initialize builds
 * networks_ in the order of the settings; a show request passes its checks, takes the first ready
 * network, and brackets the display with Begin and End, which set showing_ and raise the mute
 * event. Advance supplies the time both for the networks' countdowns and for the interval between
 * interstitials.
 */
#include "game/ads/AdsManager.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace fp {

Event<void(bool)> AdsManager::OnMuteAudioSources;

AdsManager& AdsManager::Shared() {
    static AdsManager shared;
    return shared;
}

AdsManager::AdsManager() = default;

void AdsManager::Reset() {
    settings_ = {};
    networks_.clear();
    house_ = nullptr;
    initialized_ = false;
    showing_ = false;
    clock_ = 0;
    // Far enough in the past that the first interstitial passes the interval check.
    lastInterstitialEnd_ = -1e9;
}

void AdsManager::Initialize(const AdsSettings& settings) {
    Reset();
    settings_ = settings;
    for (const AdNetworkSettings& network : settings_.networks) {
        if (network.name == "house") {
            auto house = std::make_unique<HouseAdNetwork>();
            house_ = house.get();
            networks_.push_back(std::move(house));
        } else {
            // Partners get an entry too, because FirstReady uses one index for both networks_ and
            // settings_.networks.
            networks_.push_back(std::make_unique<UnavailableAdNetwork>(network.name));
        }
    }
    initialized_ = true;
    if (settings_.showAdAtLaunch) ShowInterstitial(true);
}

// Lower numbers are asked first and ties keep the settings order: priorities 2, 0, 1, 2 ask
// indices 2, 0, 3.
AdNetwork* AdsManager::FirstReady(AdKind kind) const {
    std::vector<std::pair<int, std::size_t>> order;
    for (std::size_t i = 0; i < networks_.size(); ++i) {
        const AdNetworkSettings& s = settings_.networks[i];
        int priority = kind == AdKind::kRewardedVideo ? s.rewardedPriority : s.interstitialPriority;
        if (priority > 0) order.emplace_back(priority, i);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [priority, index] : order) {
        if (networks_[index]->IsReady(kind)) return networks_[index].get();
    }
    return nullptr;
}

bool AdsManager::IsRewardedVideoAvailable() const {
    return initialized_ && settings_.adsAllowed && !showing_ &&
           FirstReady(AdKind::kRewardedVideo) != nullptr;
}

void AdsManager::ShowRewardedVideo(std::function<void(bool)> onDone) {
    AdNetwork* network = IsRewardedVideoAvailable() ? FirstReady(AdKind::kRewardedVideo) : nullptr;
    if (!network) {
        if (onDone) onDone(false);
        return;
    }
    // Comes before Show because a network may call back before Show returns, and End must follow
    // Begin.
    Begin();
    network->Show(AdKind::kRewardedVideo, [this, onDone](AdOutcome outcome) {
        // Ends the showing first, so onDone finds the sound restored and may request another
        // advertisement.
        End();
        if (onDone) onDone(outcome == AdOutcome::kWatched);
    });
}

void AdsManager::ShowInterstitial(bool isForced) {
    if (!initialized_ || !settings_.adsAllowed || showing_) return;
    // The interval runs from the end of the last interstitial, forced or not; rewarded videos do
    // not affect it.
    if (!isForced &&
        clock_ - lastInterstitialEnd_ < settings_.interstitialMinimumIntervalSeconds) {
        return;
    }
    AdNetwork* network = FirstReady(AdKind::kInterstitial);
    if (!network) return;
    Begin();
    network->Show(AdKind::kInterstitial, [this](AdOutcome) {
        lastInterstitialEnd_ = clock_;
        End();
    });
}

void AdsManager::Advance(float seconds) {
    // Zero or negative steps are dropped, so clock_ cannot run backwards.
    if (seconds <= 0) return;
    clock_ += seconds;
    for (auto& network : networks_) network->Advance(seconds);
}

void AdsManager::Begin() {
    showing_ = true;
    OnMuteAudioSources.Invoke(true);
}

void AdsManager::End() {
    showing_ = false;
    OnMuteAudioSources.Invoke(false);
}

}  // namespace fp
