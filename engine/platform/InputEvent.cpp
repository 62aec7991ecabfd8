#include "engine/platform/InputEvent.h"

#include <algorithm>

namespace fp {
namespace {

bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// How many leading bytes of `utf8` fit in one event without splitting a character. A run of
// continuation bytes longer than any character (broken input) is cut where it must be.
std::size_t FittingPrefix(std::string_view utf8) {
    if (utf8.size() <= TextTypedEvent::kCapacity) return utf8.size();
    std::size_t end = TextTypedEvent::kCapacity;
    while (end > TextTypedEvent::kCapacity - 3 && IsContinuationByte(utf8[end])) --end;
    return IsContinuationByte(utf8[end]) ? TextTypedEvent::kCapacity : end;
}

}  // namespace

TextTypedEvent::TextTypedEvent(std::string_view utf8) : size_(FittingPrefix(utf8)) {
    std::copy_n(utf8.data(), size_, bytes_.begin());
}

std::vector<TextTypedEvent> TextTypedEvent::Pieces(std::string_view utf8) {
    std::vector<TextTypedEvent> pieces;
    while (!utf8.empty()) {
        pieces.emplace_back(utf8);
        utf8.remove_prefix(pieces.back().size_);
    }
    return pieces;
}

}  // namespace fp
