/*
 * Packs a call to a plug-in endpoint into one JSON string and hands it to the attached receiver.
 * The receiver has to be set before the first dispatch, because messages are not queued: without
 * one they are dropped before they are even built.
 */
#include "game/services/NativeGateway.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Platform.h"

namespace fp {

NativeGateway& NativeGateway::Shared() {
    static NativeGateway instance;
    return instance;
}

std::string NativeGateway::BuildMessage(const std::string& bunch, const std::string& method,
                                        const Params& params) {
    nlohmann::json message;
    message["bunch"] = bunch;
    message["method"] = method;
    // Starts as an empty object, so a message without parameters still carries "params": {}.
    message["params"] = nlohmann::json::object();
    for (const auto& [name, value] : params) message["params"][name] = value;
    // Text that is not UTF-8 is replaced rather than refused: a share must not throw.
    return message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void NativeGateway::dispatch(const std::string& bunch, const std::string& method,
                             const Params& params) {
    if (receiver_) receiver_(BuildMessage(bunch, method, params));
}

void BunchManager::registerBunch(const std::string& bunch) {
    // Only the registration depends on the platform; dispatch itself passes messages on
    // everywhere.
    if (Platform::Current() != PlatformKind::kAndroid) return;
    NativeGateway::Shared().dispatch(kBunchName, "registerBunch", {{"bunch", bunch}});
}

}  // namespace fp
