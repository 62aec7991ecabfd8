/*
 * Works on bytes without validating them: a character is counted or cut at any byte that is not a
 * continuation (10xxxxxx), so malformed text gives odd counts but no read out of range.
 */
#include "engine/ui/Utf8.h"

namespace fp::utf8 {
namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }
bool IsLeadOfSequence(char c) { return static_cast<unsigned char>(c) >= 0xC0u; }

}  // namespace

std::size_t CodePointCount(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) {
        if (!IsContinuation(c)) ++count;
    }
    return count;
}

std::string_view Prefix(std::string_view text, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsContinuation(text[i])) continue;
        // Stopping at the next character's first byte keeps the last one whole: for bytes C3 A9 61
        // and count 1 it cuts at i = 2.
        if (seen == count) return text.substr(0, i);
        ++seen;
    }
    return text;
}

void PopBack(std::string& text) {
    if (text.empty()) return;
    std::size_t continuations = 0;
    // A sequence has at most three continuation bytes, so a longer run is not walked further.
    while (continuations < 3 && continuations < text.size() &&
           IsContinuation(text[text.size() - 1 - continuations])) {
        ++continuations;
    }
    const std::size_t leadIndex = text.size() - 1 - continuations;
    if (continuations > 0 && continuations < text.size() && IsLeadOfSequence(text[leadIndex])) {
        text.erase(leadIndex);
    } else {
        text.pop_back();
    }
}

std::string WithoutControlCharacters(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20u && byte != 0x7Fu) kept.push_back(c);
    }
    return kept;
}

}  // namespace fp::utf8
