/*
 * Turns by speed times unscaled frame time, so 30 degrees a second makes a full turn in 12 seconds
 * at any frame rate.
 */
#include "content/menus/Turntable.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace fp::content::menus {

void Turntable::OnFrame() {
    transform().Rotate({0, degreesPerSecond * scene().time().unscaledDeltaTime(), 0});
}

}  // namespace fp::content::menus
