/*
 * Picks the store address for the running platform and lets an address reach the system's opener
 * only after it passes IsOpenable.
 */
#include "game/services/WebLinks.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/UrlOpener.h"
#include "game/gameflow/GameData.h"

namespace fp {

bool WebLinks::IsOpenable(const std::string& url) {
    constexpr std::string_view kScheme = "https://";
    return url.size() > kScheme.size() && url.compare(0, kScheme.size(), kScheme) == 0 &&
           UrlOpener::IsAllowed(url);
}

bool WebLinks::Open(const std::string& url) {
    if (!IsOpenable(url)) {
        Log::Warning("link refused: ", url.empty() ? "(empty)" : url);
        return false;
    }
    return UrlOpener::Open(url);
}

std::string WebLinks::StorePage() {
    switch (Platform::Current()) {
        case PlatformKind::kAndroid: return GameData::androidStorePageURL;
        case PlatformKind::kIPhone: return GameData::iphoneStorePageURL;
        // The empty address is refused by Open, so a desktop opens nothing.
        case PlatformKind::kDesktop: return {};
    }
    return {};
}

}  // namespace fp
