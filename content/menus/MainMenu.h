#pragma once
// The main menu: the title over the live valley, the page tabs on the left, the page cards, the
// points always in view at the top right and the play button at the bottom right
// (Canvas/MainMenu/PlayButton). Pages live at Canvas/MainMenu/Pages/<Name>.
namespace fp {
class Entity;
}

namespace fp::content {

// Under `canvas`; the menu's root carries MainUI and MenuUI.
Entity& BuildMenu(Entity& canvas);

}  // namespace fp::content
