/*
 * Converts platform kinds to and from their names and holds the process-wide current kind. Parse
 * compares against what Name returns, so each spelling is written once.
 */
#include "engine/platform/Platform.h"

#include <cctype>
#include <cstddef>

namespace fp {

std::atomic<PlatformKind> Platform::current_{PlatformKind::kDesktop};

bool Platform::Parse(std::string_view name, PlatformKind& out) {
    // A new kind has to be added here as well as in Name, or Parse will not find it.
    for (PlatformKind kind :
         {PlatformKind::kDesktop, PlatformKind::kAndroid, PlatformKind::kIPhone}) {
        const std::string_view candidate = Name(kind);
        if (candidate.size() != name.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < name.size() && same; ++i) {
            // Only the input is lowered, so Name must return lower-case text.
            same = std::tolower(static_cast<unsigned char>(name[i])) == candidate[i];
        }
        if (same) {
            out = kind;
            return true;
        }
    }
    return false;
}

std::string_view Platform::Name(PlatformKind kind) {
    switch (kind) {
        case PlatformKind::kDesktop:
            return "desktop";
        case PlatformKind::kAndroid:
            return "android";
        case PlatformKind::kIPhone:
            return "iphone";
    }
    return "unknown";
}

}  // namespace fp
