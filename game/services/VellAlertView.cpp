/*
 * Passes a dialog request to the attached presenter and returns no answer. The press comes back
 * separately through Answer, where the tag tells the listeners which dialog it belongs to.
 */
#include "game/services/VellAlertView.h"

namespace fp {

VellAlertView& VellAlertView::sharedInstance() {
    static VellAlertView instance;
    return instance;
}

void VellAlertView::ShowAlertViewCSAndroid(const std::string& title, const std::string& message,
                                           const std::string& negativeButtonTitle,
                                           const std::string& positiveButtonTitle, int tag) {
    if (presenter_) presenter_({title, message, negativeButtonTitle, positiveButtonTitle, tag});
}

}  // namespace fp
