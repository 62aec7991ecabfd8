/*
 * Small helpers for buying with points, which reach the sound manager and the popup through the
 * shared game controller and do without either when there is no controller.
 */
#include "game/ui/menus/Purchases.h"

#include "game/audio/SoundManager.h"
#include "game/common/NumberFormat.h"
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

// Digits are not grouped here: 12800 reads "12800 AP", while GroupedDigits gives "12,800".
std::string PriceText(std::int64_t price) {
    std::string text = std::to_string(price);
    text.append(kPriceSuffix);
    return text;
}

std::string GroupedDigits(std::int64_t value) {
    return FormatPoints(value);
}

}  // namespace fp::purchases
