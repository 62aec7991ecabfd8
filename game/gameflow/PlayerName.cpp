/*
 * Cleans and judges typed names one code point at a time. Clean and IsBlank both start from
 * Decode, which pairs each value with the bytes it came from; Clean then filters, trims and cuts
 * that list and joins the remaining bytes, so a multi-byte character is never split. No state is
 * kept between calls.
 */
#include "game/gameflow/PlayerName.h"

#include <cstdint>
#include <vector>

namespace fp {
namespace {

// `bytes` points into the text given to Decode, so a CodePoint must not outlive that text.
struct CodePoint {
    char32_t value;
    std::string_view bytes;
};

// Decodes well-formed UTF-8; a malformed byte comes back as U+FFFF with itself, so it can be
// dropped without losing the characters around it.
std::vector<CodePoint> Decode(std::string_view text) {
    std::vector<CodePoint> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t value = 0;
        // The lead byte fixes the length and supplies the top bits. Continuation bytes, 0xC0, 0xC1
        // and anything from 0xF5 up match no branch, so length stays 0 and the byte counts as
        // malformed.
        if (lead < 0x80) {
            length = 1;
            value = lead;
        } else if (lead >= 0xC2 && lead < 0xE0) {
            length = 2;
            value = lead & 0x1F;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            length = 3;
            value = lead & 0x0F;
        } else if (lead >= 0xF0 && lead < 0xF5) {
            length = 4;
            value = lead & 0x07;
        }
        bool ok = length > 0 && i + length <= text.size();
        // Each continuation byte adds six bits: for C3 A9 the value starts as 0x03 and becomes
        // (0x03 << 6) | 0x29 = 0xE9.
        for (std::size_t k = 1; ok && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            ok = (next & 0xC0) == 0x80;
            value = (value << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past the last plane are not characters.
        if (ok && ((length == 3 && value < 0x800) || (length == 4 && value < 0x10000) ||
                   (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF)) {
            ok = false;
        }
        if (!ok) {
            out.push_back({0xFFFF, text.substr(i, 1)});
            ++i;
            continue;
        }
        out.push_back({value, text.substr(i, length)});
        i += length;
    }
    return out;
}

// U+FFFF is Decode's mark for a malformed byte, so this one test removes broken bytes together
// with control characters.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xFFFF; }

bool IsBlankCharacter(char32_t c) {
    switch (c) {
        case 0x09: case 0x0A: case 0x0B: case 0x0C: case 0x0D: case 0x20: case 0x85: case 0xA0:
        case 0x1680: case 0x180E: case 0x2028: case 0x2029: case 0x202F: case 0x205F:
        case 0x3000: case 0x200B: case 0x200C: case 0x200D: case 0x2060: case 0xFEFF:
            return true;
        default:
            return c >= 0x2000 && c <= 0x200A;
    }
}

}  // namespace

std::string PlayerName::Clean(std::string_view typed) {
    std::vector<CodePoint> kept;
    for (const CodePoint& c : Decode(typed)) {
        if (!IsControl(c.value)) kept.push_back(c);
    }
    std::size_t first = 0, last = kept.size();
    while (first < last && IsBlankCharacter(kept[first].value)) ++first;
    while (last > first && IsBlankCharacter(kept[last - 1].value)) --last;
    // Cutting after the trim keeps leading blanks from using up the limit: three spaces and 20
    // letters give first = 3 and last = 23, and last becomes 19.
    if (last - first > static_cast<std::size_t>(kMaxLength)) last = first + kMaxLength;
    std::string out;
    for (std::size_t i = first; i < last; ++i) out += kept[i].bytes;
    return out;
}

// A malformed byte decodes to U+FFFF, which is not in the blank list, so text containing one is
// not blank.
bool PlayerName::IsBlank(std::string_view name) {
    for (const CodePoint& c : Decode(name)) {
        if (!IsBlankCharacter(c.value)) return false;
    }
    return true;
}

}  // namespace fp
