#pragma once
// Point totals as the interface shows them: whole numbers with group separators ("12,345").
#include <cstdint>
#include <string>

namespace fp {

std::string FormatPoints(std::int64_t value);

}  // namespace fp
