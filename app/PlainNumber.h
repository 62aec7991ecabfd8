#pragma once
// Numbers as a person writes them in input scripts and on the command line: plain decimal only.
// No blanks, no '+', no exponent, no hexadecimal, no infinity or NaN, nothing after the digits.
#include <cstdint>
#include <string_view>

namespace fp::app {

// [-]digits[.digits] (or [-].digits); false when the text is not that or the value overflows.
bool ParsePlainDecimal(std::string_view text, double& out);
// Digits only; false when the text is not that or the value exceeds 64 bits.
bool ParsePlainWhole(std::string_view text, std::uint64_t& out);

}  // namespace fp::app
