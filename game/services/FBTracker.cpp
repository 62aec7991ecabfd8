/*
 * Turns the start of the application and each return from the background into one activation
 * record. Both paths meet in CheckCondition, which initialises the analytics first when that has
 * not happened yet.
 */
#include "game/services/FBTracker.h"

#include "engine/platform/Application.h"
#include "game/services/AnalyticsLog.h"

namespace fp {

bool FBTracker::hasInit = false;

void FBTracker::OnCreate() {
    // The flag is static, so a component rebuilt by a scene reload does not count as another
    // start.
    if (hasInit) return;
    hasInit = true;
    CheckCondition();
}

void FBTracker::OnEnable() { Application::OnPause.Add(this, &FBTracker::OnApplicationPause); }

void FBTracker::OnDisable() { Application::OnPause.Remove(this, &FBTracker::OnApplicationPause); }

void FBTracker::OnApplicationPause(bool paused) {
    if (!paused) CheckCondition();
}

void FBTracker::CheckCondition() {
    SocialAnalytics& analytics = SocialAnalytics::Shared();
    if (analytics.IsInitialized()) {
        analytics.LogAppActivation();
    } else {
        // The activation is logged from the callback, which keeps it behind the initialisation
        // record.
        analytics.Initialize([] { SocialAnalytics::Shared().LogAppActivation(); });
    }
}

}  // namespace fp
