#include "game/services/VellGameCenter.h"

namespace fp {

VellGameCenter* VellGameCenter::shared_ = nullptr;
VellGameCenter* VellGameCenter::Shared() { return shared_; }

}  // namespace fp
