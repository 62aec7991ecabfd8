/*
 * Counts launches in the stored preferences and asks for a rating when the count calls for it.
 * OnStart subscribes to the alert's answers, counts, then prompts; the answer comes back through
 * AlertViewClicked, which stores the rated mark that ends the prompts.
 */
#include "game/services/RateNativeDialog.h"

#include <algorithm>

#include "engine/platform/Preferences.h"
#include "engine/platform/Reachability.h"
#include "game/services/VellAlertView.h"
#include "game/services/WebLinks.h"

namespace fp {

bool RateNativeDialog::hasCheckedForPrompt = false;

void RateNativeDialog::OnStart() {
    if (hasCheckedForPrompt) return;
    VellAlertView::sharedInstance().AlertViewReturned.Add(this, &RateNativeDialog::AlertViewClicked);
    subscribed_ = true;
    // Leaving before hasCheckedForPrompt is set lets a component started later in the same run try
    // again.
    if (Reachability::Current() == NetworkReachability::kNotReachable) return;
    // Counting has to come before the check: a stored count of 0 would pass as a multiple and
    // prompt at once.
    UpdateAppLaunchCount();
    CheckForPrompt();
    hasCheckedForPrompt = true;
}

void RateNativeDialog::OnDestroy() {
    if (subscribed_) {
        VellAlertView::sharedInstance().AlertViewReturned.Remove(this, &RateNativeDialog::AlertViewClicked);
    }
}

void RateNativeDialog::UpdateAppLaunchCount() {
    PreferenceStore& store = Preferences::Shared();
    store.SetInt(appLaunchKey, store.GetInt(appLaunchKey, 0) + 1);
    store.Save();
}

bool RateNativeDialog::ShouldPrompt() {
    PreferenceStore& store = Preferences::Shared();
    // The key's presence alone decides; its value is not read.
    if (store.HasKey(hasRateKey)) return false;
    const int n = store.GetInt(appLaunchKey, 0);
    if (std::find(appLaunchesToShowReview.begin(), appLaunchesToShowReview.end(), n) !=
        appLaunchesToShowReview.end()) {
        return true;
    }
    // The test for 0 guards the remainder, which is undefined for a zero divisor. With the default
    // settings the prompt comes at launches 3, 10, 20, 40, 60 and so on.
    return reviewEveryAppLaunch != 0 && n % reviewEveryAppLaunch == 0;
}

void RateNativeDialog::CheckForPrompt() {
    if (!ShouldPrompt()) return;
    VellAlertView::sharedInstance().ShowAlertViewCSAndroid(rateTitle, rateMessage,
                                                           rateRejectButtonTitle, rateButtonTitle,
                                                           reviewTag);
}

void RateNativeDialog::AlertViewClicked(int alertTag, int clickedIndex) {
    // The alert view is shared, so answers to dialogs with other tags arrive here too.
    if (alertTag != reviewTag || clickedIndex != VellAlertView::kPositiveButton) return;
    PreferenceStore& store = Preferences::Shared();
    // Stored before the link is opened, so the prompts end even where there is no store page and
    // the link is refused.
    store.SetInt(hasRateKey, 1);
    store.Save();
    WebLinks::Open(WebLinks::StorePage());
}

}  // namespace fp
