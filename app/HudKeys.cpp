#include "app/HudKeys.h"

namespace fp::app {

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
