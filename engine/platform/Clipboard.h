#pragma once
// The system clipboard, for text. The window backend provides it; without a window (headless,
// tests) SetText answers false and nothing is copied.
#include <functional>
#include <string>

namespace fp {

class Clipboard {
public:
    using Backend = std::function<bool(const std::string&)>;

    static bool SetText(const std::string& text);
    // An empty backend: no clipboard.
    static void SetBackend(Backend backend);
    static bool Available();

private:
    static Backend& backend();
};

}  // namespace fp
