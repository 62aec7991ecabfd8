/*
 * Starts a share and turns its result into a yes or no for the callback. LocalShareService
 * announces every share to all its listeners, so waiting_ marks whether this controller has asked
 * for one.
 */
#include "game/services/ShareController.h"

#include "game/services/LocalShareService.h"

namespace fp {

ShareController* ShareController::sharedInstance = nullptr;

void ShareController::OnCreate() {
    if (!sharedInstance) sharedInstance = this;
    LocalShareService::Shared().OnShared.Add(
        [this](const ShareResult& result) {
            if (!waiting_) return;
            // Cleared before the callback runs, so a callback that calls ShowView again keeps its
            // new request pending.
            waiting_ = false;
            SharingComplete(result.shared ? "true" : "false");
        },
        this);
}

void ShareController::OnDestroy() {
    LocalShareService::Shared().OnShared.RemoveOwner(this);
    if (sharedInstance == this) sharedInstance = nullptr;
}

void ShareController::ShowView(const std::string& message, std::vector<std::uint8_t> image,
                               int /*width*/, int /*height*/) {
    // Set before Share, because a share that brings its own picture is written and announced
    // inside that call.
    waiting_ = true;
    LocalShareService::Shared().Share(message, std::move(image));
}

void ShareController::SharingComplete(const std::string& sharingDone) {
    if (SharingCompleteCallback) SharingCompleteCallback(sharingDone == "true");
}

}  // namespace fp
