#pragma once
// The modal loading panel: at most one at a time, built from the resource store's
// "VellLoadingPanel" template under the scene's first canvas, and removed again. The template
// decides the look; a scene reload takes the panel with it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace fp {

class Scene;

class VellLoadingPanel : public Component {
public:
    // Shows the panel unless one is showing. Nothing is shown, with an error in the log, when the
    // template or a canvas is missing. The engine has no current scene, so the caller names it.
    static void Show(Scene& scene);
    // Removes the panel that is showing, if any.
    static void Hide();

    // The panel currently shown, or none.
    static Ref<VellLoadingPanel> panelInstance;
};

}  // namespace fp
