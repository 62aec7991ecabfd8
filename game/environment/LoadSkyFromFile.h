#pragma once
// Hands an authored text of sky parameters (format in engine/sky/SkyParameterText.h) to the
// sky when it starts. Without a text it does nothing; lines that do not parse are reported by
// the sky and the rest still apply.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace fp {

class SkyClock;

class LoadSkyFromFile : public Component {
public:
    Ref<SkyClock> sky;  // the scene's sky when not set
    std::optional<std::string> textAsset;

protected:
    void OnStart() override;
};

}  // namespace fp
