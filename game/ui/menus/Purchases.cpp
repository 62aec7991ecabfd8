#include "game/ui/menus/Purchases.h"

#include "game/audio/SoundManager.h"
#include "game/gameflow/GameController.h"

namespace fp::purchases {

SoundManager* Sound() {
    GameController* game = GameController::SharedController();
    return game ? game->soundManager.Get() : nullptr;
}

void RefuseForPoints() {
    if (SoundManager* sound = Sound()) sound->PlayButtonTapSound();
    if (GameController* game = GameController::SharedController())
        game->AddPopup(kNotEnoughPoints, kOk, [] {});
}

std::string PriceText(std::int64_t price) {
    std::string text = std::to_string(price);
    text.append(kPriceSuffix);
    return text;
}

std::string GroupedDigits(std::int64_t value) {
    // Built from the unsigned magnitude: negating the smallest int64 would overflow.
    const bool negative = value < 0;
    std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

}  // namespace fp::purchases
