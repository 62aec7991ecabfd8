#pragma once
// Opens the game's own web addresses (the store page, the social page). Only non-empty https
// addresses go to the system's URL opener; anything else is refused with a warning.
#include <string>

namespace fp {

class WebLinks {
public:
    static bool IsOpenable(const std::string& url);
    static bool Open(const std::string& url);
    // The app's store page for this platform; empty where there is no store.
    static std::string StorePage();
};

}  // namespace fp
