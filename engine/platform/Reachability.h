#pragma once
// Whether the internet might be reachable, and over what. Desktop asks the system's network
// interfaces on every call; phone platforms and tests set an override instead.
#include <atomic>
#include <optional>

namespace fp {

enum class NetworkReachability { kNotReachable, kViaCarrierData, kViaLocalArea };

class Reachability {
public:
    static NetworkReachability Current();
    // nullopt goes back to asking the system.
    static void Override(std::optional<NetworkReachability> reachability);

private:
    static NetworkReachability Detect();

    static constexpr int kNoOverride = -1;
    static std::atomic<int> override_;  // a NetworkReachability, or kNoOverride
};

}  // namespace fp
