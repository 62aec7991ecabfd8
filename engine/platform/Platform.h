#pragma once
// Which platform the game behaves as: process-wide, desktop by default. Phones are chosen at
// start-up (`--platform android`) so desktop builds can play as a phone would.
#include <atomic>
#include <string_view>

namespace fp {

enum class PlatformKind { kDesktop, kAndroid, kIPhone };

class Platform {
public:
    static PlatformKind Current() { return current_.load(std::memory_order_relaxed); }
    static void Set(PlatformKind kind) { current_.store(kind, std::memory_order_relaxed); }

    // Accepts "desktop", "android" and "iphone" in any case; leaves `out` alone otherwise.
    static bool Parse(std::string_view name, PlatformKind& out);
    // The lower-case name Parse accepts.
    static std::string_view Name(PlatformKind kind);

    static bool IsMobile(PlatformKind kind) { return kind != PlatformKind::kDesktop; }
    static bool IsMobile() { return IsMobile(Current()); }

private:
    static std::atomic<PlatformKind> current_;
};

}  // namespace fp
