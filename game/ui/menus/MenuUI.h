#pragma once
// The main menu's back key: while the menu shows, the key asks whether to quit and a second
// confirmation quits the application. It waits while a message popup or an advertisement is on
// screen (they take the key) and while the in-game upgrades panel shows; while the name is
// being typed it ends the typing. Lives on the menu's
// root, so a hidden menu (a game running) never quits.
#include "engine/core/Component.h"

namespace fp {

class MenuUI : public Component {
public:
    static constexpr const char* kQuitQuestion = "Quit Frostpaw?";
    static constexpr const char* kQuitButton = "Quit";

protected:
    void OnFrame() override;
};

}  // namespace fp
