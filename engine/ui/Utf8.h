#pragma once
// The few UTF-8 operations text entry needs: limits count characters (code points), not bytes,
// and deleting removes a whole character.
#include <cstddef>
#include <string>
#include <string_view>

namespace fp::utf8 {

std::size_t CodePointCount(std::string_view text);
// The first `count` code points of `text`.
std::string_view Prefix(std::string_view text, std::size_t count);
// Removes the last code point; a stray continuation byte goes on its own.
void PopBack(std::string& text);
// Without ASCII control characters (backspace, return, tab... arrive as keys, not text).
std::string WithoutControlCharacters(std::string_view text);

}  // namespace fp::utf8
