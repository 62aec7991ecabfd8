/*
 * Keeps the single share endpoint of the run, announces it when it is made, and sends texts
 * through the gateway as "shareText" messages.
 */
#include "game/services/ShareBunch.h"

#include "game/services/NativeGateway.h"

namespace fp {

std::unique_ptr<ShareBunch> ShareBunch::INSTANCE;

bool ShareBunch::Create() {
    if (INSTANCE) return false;
    INSTANCE.reset(new ShareBunch());
    BunchManager::registerBunch(kBunchName);
    return true;
}

void ShareBunch::ShareText(const std::string& text) {
    NativeGateway::Shared().dispatch(kBunchName, "shareText", {{"text", text}});
}

}  // namespace fp
