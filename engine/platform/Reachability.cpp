/*
 * Answers from the override when one is set, otherwise from a fresh Detect call. Detection tells
 * only connected from not connected, so a connection is always reported as kViaLocalArea and
 * kViaCarrierData can come only from an override.
 */
#include "engine/platform/Reachability.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#endif

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

namespace fp {

std::atomic<int> Reachability::override_{Reachability::kNoOverride};

NetworkReachability Reachability::Current() {
    const int overridden = override_.load(std::memory_order_relaxed);
    // The enum's values start at 0, so the -1 of kNoOverride never collides with a real setting.
    if (overridden != kNoOverride) return static_cast<NetworkReachability>(overridden);
    return Detect();
}

void Reachability::Override(std::optional<NetworkReachability> reachability) {
    override_.store(reachability ? static_cast<int>(*reachability) : kNoOverride,
                    std::memory_order_relaxed);
}

#ifdef __EMSCRIPTEN__
// A browser only says whether it is online.
NetworkReachability Reachability::Detect() {
    return EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) ? NetworkReachability::kViaLocalArea
                                                          : NetworkReachability::kNotReachable;
}
#else
// The list can hold several entries per interface, one for each address, so the first usable entry
// settles the answer. Loopback is skipped because it is up even with no network.
NetworkReachability Reachability::Detect() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        Log::Warning("Reachability: getifaddrs failed: ", std::strerror(errno));
        return NetworkReachability::kNotReachable;
    }
    NetworkReachability result = NetworkReachability::kNotReachable;
    for (const ifaddrs* entry = interfaces; entry != nullptr; entry = entry->ifa_next) {
        const unsigned flags = entry->ifa_flags;
        // Only an IP address makes a link usable: a cable without a lease is "running" too.
        const bool hasIp = entry->ifa_addr != nullptr && (entry->ifa_addr->sa_family == AF_INET ||
                                                          entry->ifa_addr->sa_family == AF_INET6);
        if ((flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK) && hasIp) {
            result = NetworkReachability::kViaLocalArea;
            break;
        }
    }
    // Both ways out of the loop pass here; the failure return above has no list to free.
    freeifaddrs(interfaces);
    return result;
}
#endif

}  // namespace fp
