#pragma once
// Shares a message with a picture through the local share service and hands the answer to
// SharingCompleteCallback. The scene's first controller is the shared one; a duplicate leaves
// it alone when destroyed.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace fp {

class ShareController : public Component {
public:
    static ShareController* SharedController() { return sharedInstance; }

    // An empty image takes a picture of the screen instead; width and height describe `image`.
    void ShowView(const std::string& message, std::vector<std::uint8_t> image, int width,
                  int height);
    // The share's answer: "true" when it went out.
    void SharingComplete(const std::string& sharingDone);

    std::function<void(bool)> SharingCompleteCallback;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static ShareController* sharedInstance;
    bool waiting_ = false;
};

}  // namespace fp
