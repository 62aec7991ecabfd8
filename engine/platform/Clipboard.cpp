/*
 * Forwards text to one replaceable function kept in a function-local static; while that is empty,
 * SetText copies nothing and answers false.
 */
#include "engine/platform/Clipboard.h"

#include <utility>

namespace fp {

Clipboard::Backend& Clipboard::backend() {
    static Backend instance;
    return instance;
}

bool Clipboard::SetText(const std::string& text) {
    Backend& set = backend();
    return set ? set(text) : false;
}

void Clipboard::SetBackend(Backend next) { backend() = std::move(next); }

bool Clipboard::Available() { return static_cast<bool>(backend()); }

}  // namespace fp
