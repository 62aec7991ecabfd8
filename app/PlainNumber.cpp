/*
 * Strict number parsing: the text is checked character by character before any value is accepted.
 */
#include "app/PlainNumber.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace fp::app {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

bool ParsePlainDecimal(std::string_view text, double& out) {
    std::size_t at = !text.empty() && text[0] == '-' ? 1 : 0;
    std::size_t digits = 0;
    for (; at < text.size() && IsDigit(text[at]); ++at) ++digits;
    if (at < text.size() && text[at] == '.') {
        for (++at; at < text.size() && IsDigit(text[at]); ++at) ++digits;
    }
    // Digits on either side of the point count, so "5." and ".5" pass while "-" and "." fail.
    if (digits == 0 || at != text.size()) return false;
    out = std::strtod(std::string(text).c_str(), nullptr);
    return std::isfinite(out);
}

bool ParsePlainWhole(std::string_view text, std::uint64_t& out) {
    if (text.empty()) return false;
    std::uint64_t value = 0;
    for (char c : text) {
        if (!IsDigit(c)) return false;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Checked before multiplying, as unsigned arithmetic wraps: after 1844674407370955161, a 5
        // still fits and a 6 is refused.
        if (value > (UINT64_MAX - digit) / 10) return false;
        value = value * 10 + digit;
    }
    out = value;
    return true;
}

}  // namespace fp::app
