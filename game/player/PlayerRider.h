#pragma once
// The rider figure inside a ridden body, as the player's death sees it. The riding work's rider
// component implements it; a body without a rider has none.
namespace fp {

class PlayerRider {
public:
    virtual ~PlayerRider() = default;
    // Freezes the figure's animation.
    virtual void Stop() = 0;
};

}  // namespace fp
