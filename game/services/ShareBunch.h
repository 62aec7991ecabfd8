#pragma once
// The text-share endpoint of the plug-in gateway: one for the whole run of the application.
// Scenes here rebuild every entity when they reload, so the endpoint lives outside the scene:
// the first Create registers it, and any later one is dropped, leaving the first registered.
#include <memory>
#include <string>

namespace fp {

class ShareBunch {
public:
    static constexpr const char* kBunchName = "ShareBunch";

    // True when this call made the endpoint; false when one already existed.
    static bool Create();
    static ShareBunch* GetInstance() { return INSTANCE.get(); }
    // Back to process start (tests).
    static void ResetProcessState() { INSTANCE.reset(); }

    // The platform opens its share sheet with the text.
    void ShareText(const std::string& text);

private:
    static std::unique_ptr<ShareBunch> INSTANCE;
};

}  // namespace fp
