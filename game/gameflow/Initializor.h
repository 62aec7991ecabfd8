#pragma once
// The once-per-process start-up of the remote configuration and the advertising service.
namespace fp {

class Initializor {
public:
    static void Initialize();
    static bool IsInitialized() { return isInitialized; }
    // Back to process start (tests).
    static void ResetProcessState() { isInitialized = false; }

private:
    static bool isInitialized;
};

}  // namespace fp
