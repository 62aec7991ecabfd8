#pragma once
// The bridge to the platform's side of the plug-ins: a message names an endpoint (the "bunch"),
// an operation and its parameters, and travels as one JSON object
// {"bunch": ..., "method": ..., "params": {...}}. On this machine the other side is the game's
// own LocalShareService.
#include <functional>
#include <map>
#include <string>

namespace fp {

class NativeGateway {
public:
    using Params = std::map<std::string, std::string>;
    using Receiver = std::function<void(const std::string& json)>;

    static NativeGateway& Shared();

    // Built with the JSON library, so any text in the parameters stays a string.
    static std::string BuildMessage(const std::string& bunch, const std::string& method,
                                    const Params& params);
    // Hands the message to the platform side; nothing happens when none is attached.
    void dispatch(const std::string& bunch, const std::string& method, const Params& params);
    void SetReceiver(Receiver receiver) { receiver_ = std::move(receiver); }

private:
    Receiver receiver_;
};

// The platform side's registry of endpoints.
class BunchManager {
public:
    static constexpr const char* kBunchName = "BunchManager";
    // Phones with plug-ins (the Android platform) learn of the endpoint; elsewhere nothing.
    static void registerBunch(const std::string& bunch);
};

}  // namespace fp
