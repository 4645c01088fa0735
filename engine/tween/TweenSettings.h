#pragma once
#include "engine/tween/Ease.h"

#include <functional>

namespace engine {

// How one move runs: its length, curve, start delay, whether its points are offsets, and what follows it.
struct TweenSettings {
    float duration = 1.0f; // seconds; 0 jumps to the end on the next update
    Ease ease = Ease::Linear;
    float delay = 0.0f; // seconds before the move starts (the start value is read when it starts)
    bool relative = false; // targets and path points are offsets from the start value
    bool unscaledTime = false; // runs on real time, so it keeps going while the game is paused
    std::function<void()> onComplete;
};

} // namespace engine
