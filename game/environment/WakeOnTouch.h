#pragma once
// A physical prop that rests asleep until disturbed: the player always wakes it with a push,
// anything else only by hitting it hard enough. With resetPlacement it puts itself back on its
// resting place once the camera is far away (30 units), so the world stays tidy unseen.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace fp {

class Rigidbody;

class WakeOnTouch : public Component {
public:
    static constexpr float resetUpdateStart = 15;    // seconds before the first check
    static constexpr float resetUpdateInterval = 1;  // seconds between checks
    static constexpr float resetHeading = -1;        // cosine; -1 leaves the heading test out
    static constexpr float resetDistanceSq = 900;

    bool activated = false;
    bool activateChildren = true;
    float minForce = 5;  // relative speed that wakes it without the player
    float playerPushPower = 10;
    float playerTorquePower = 10;
    bool resetPlacement = false;
    Vector3 originalPosition;
    Quaternion originalRotation;

    void Wake(Vector3 from) { Wake(from, false); }
    void Wake(Vector3 from, bool addForce);
    void DoResetPlacement();

    void OnContactEnter(const Contact& contact) override;

protected:
    void OnEnable() override;

private:
    Routine ResetIfAllowed();
    // This entity's and, with activateChildren, every descendant's.
    std::vector<Rigidbody*> Bodies() const;

    // Where the loose pieces below rested, to put them back with the prop.
    struct RestingPiece {
        Ref<Transform> piece;
        Vector3 position;
        Quaternion rotation;
    };
    std::vector<RestingPiece> pieces_;
};

}  // namespace fp
