#pragma once
// What every menu purchase shares: the sound manager it plays on, the refusal a player sees
// when the points fall short, and the grouped number form the points are shown in.
#include <cstdint>
#include <string>

namespace fp {

class SoundManager;

namespace purchases {

inline constexpr const char* kNotEnoughPoints = "Not Enough Points to purchase this item.";
inline constexpr const char* kOk = "Ok";
inline constexpr const char* kPriceSuffix = " AP";

// The scene's sound manager, through the game controller; null without one.
SoundManager* Sound();
// Button-tap sound and the "not enough points" popup.
void RefuseForPoints();
// The price in decimal followed by " AP".
std::string PriceText(std::int64_t price);
// Decimal with "," between groups of three digits: 102300 reads "102,300" (FormatPoints).
std::string GroupedDigits(std::int64_t value);

}  // namespace purchases
}  // namespace fp
