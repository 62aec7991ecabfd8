#pragma once
// Reports the app's activation to the analytics: once when the application starts (not on
// scene reloads) and each time it comes back from the background.
#include "engine/core/Component.h"

namespace fp {

class FBTracker : public Component {
public:
    void CheckCondition();
    // Back to process start (tests).
    static void ResetProcessState() { hasInit = false; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnApplicationPause(bool paused);
    static bool hasInit;
};

}  // namespace fp
