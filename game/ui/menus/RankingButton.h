#pragma once
// The leaderboard button while this version has no leaderboard: on start an interactable one
// becomes a disabled, half-faded "Coming\nSoon" button. One that starts disabled is left alone.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace fp {

class Image;
class Text;

class RankingButton : public Component {
public:
    Ref<Text> mainText;
    std::vector<Ref<Image>> dimImages;

    static constexpr const char* kComingSoon = "Coming\nSoon";

protected:
    void OnStart() override;
};

}  // namespace fp
