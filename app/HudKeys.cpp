#include "app/HudKeys.h"

namespace fp::app {

const std::vector<HudKey>& HudKeys() {
    static const std::vector<HudKey> keys = {
        {KeyCode::kF, "Canvas/GameHUD/AttackButton", "attack"},
        {KeyCode::kSpace, "Canvas/GameHUD/JumpButton", "jump"},
        {KeyCode::kLeftShift, "Canvas/GameHUD/FastRunButton", "run fast (hold)"},
        {KeyCode::kQ, "Canvas/GameHUD/DrinkButton", "drink (hold, at water)"},
        {KeyCode::kE, "Canvas/GameHUD/EatButton", "eat (hold, at food)"},
        {KeyCode::kT, "Canvas/GameHUD/MushroomButton", "throw a mushroom"},
        {KeyCode::kAlpha1, "Canvas/GameHUD/FireballButton", "cast fireball"},
        {KeyCode::kAlpha2, "Canvas/GameHUD/IceBallButton", "cast ice ball"},
        {KeyCode::kAlpha3, "Canvas/GameHUD/ElectricityButton", "cast electricity"},
        {KeyCode::kAlpha4, "Canvas/GameHUD/InvincibilityButton", "cast invincibility"},
        {KeyCode::kH, "Canvas/GameHUD/HighFlyButton", "fly high (hold, bodies that can)"},
        {KeyCode::kG, "Canvas/GameHUD/PortButton", "port to the next place"},
        {KeyCode::kP, "Canvas/GameHUD/PauseButton", "pause"},
        {KeyCode::kM, "Canvas/GameHUD/MiniMap", "open the map (Escape closes it)"},
    };
    return keys;
}

std::string HudKeysHelp() {
    std::string help;
    for (const HudKey& key : HudKeys()) {
        std::string name(KeyCodeName(key.key));
        if (name.rfind("Alpha", 0) == 0) name.erase(0, 5);  // the digit keys read as their digit
        name.resize(12, ' ');
        help += "  " + name + key.action + "\n";
    }
    return help;
}

}  // namespace fp::app
