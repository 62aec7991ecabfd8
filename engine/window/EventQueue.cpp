/*
 * Moves the waiting events behind whatever the caller's vector already holds, then empties the
 * queue so none is delivered twice.
 */
#include "engine/window/EventQueue.h"

#include <iterator>

namespace fp {

void EventQueue::Poll(double /*unscaledTime*/, std::vector<InputEvent>& out) {
    out.insert(out.end(), std::make_move_iterator(pending_.begin()),
               std::make_move_iterator(pending_.end()));
    pending_.clear();
}

}  // namespace fp
