/*
 * Starts the remote configuration and, from its callback, builds the advertising settings and
 * hands them to the ads manager. The ads manager is therefore not initialised from here until the
 * configuration calls back.
 */
#include "game/gameflow/Initializor.h"

#include "game/ads/AdsManager.h"
#include "game/ads/RemoteConfigManager.h"

namespace fp {

bool Initializor::isInitialized = false;

namespace {

// Keys are the prefix plus a fixed ending: "partner_a" reads "partner_a_app_id". The name is a
// separate label and plays no part in the lookup.
AdNetworkSettings ReadNetwork(const RemoteConfigManager& config, const std::string& prefix,
                              const std::string& name) {
    AdNetworkSettings n;
    n.name = name;
    n.appId = config.GetString(prefix + "_app_id");
    n.interstitialId = config.GetString(prefix + "_interstitial_id");
    n.rewardedId = config.GetString(prefix + "_rewarded_id");
    n.sdkKey = config.GetString(prefix + "_sdk_key");
    n.interstitialPriority = config.GetInt(prefix + "_interstitial_priority");
    n.rewardedPriority = config.GetInt(prefix + "_rewarded_priority");
    n.testMode = config.GetBool(prefix + "_test_mode");
    return n;
}

}  // namespace

void Initializor::Initialize() {
    if (isInitialized) return;
    // Set before the configuration answers, so a second call returns at once even while the first
    // is still waiting.
    isInitialized = true;
    // The callback captures nothing and fetches the shared configuration again, so it holds no
    // reference to this call's locals.
    RemoteConfigManager::Shared().Initialize([] {
        const RemoteConfigManager& config = RemoteConfigManager::Shared();
        AdsSettings settings;
        settings.adsAllowed = true;
        settings.networks = {ReadNetwork(config, "partner_a", "partnerA"),
                             ReadNetwork(config, "partner_b", "partnerB"),
                             ReadNetwork(config, "partner_c", "partnerC"),
                             ReadNetwork(config, "house", "house")};
        settings.showAdAtLaunch = config.GetBool("ads_show_at_launch");
        settings.interstitialMinimumIntervalSeconds =
            config.GetFloat("ads_interstitial_min_interval_seconds", 90);
        AdsManager::Shared().Initialize(settings);
    });
}

}  // namespace fp
