#pragma once
// What the main camera is doing.
namespace fp {

enum class CameraState {
    kInitialRotation = 0,  // the opening fly-around along the waypoint path
    kLiveRotation = 1,     // play: follows the animal, orbits on a drag, eases back after
    kNone = 2,             // not started
};

}  // namespace fp
