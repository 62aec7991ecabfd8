#pragma once
// Point totals as the menus show them: whole numbers with comma group separators
// (1234567 -> "1,234,567").
#include <cstdint>
#include <string>

namespace fp {

std::string FormatN0(std::int64_t value);

}  // namespace fp
