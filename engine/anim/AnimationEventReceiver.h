#pragma once
#include <string_view>

namespace engine {

// Implemented by components that answer an animation's timed events (a fade's end, footsteps, snores):
// the animator on the same object calls it with the event's function name.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(std::string_view function) = 0;
};

} // namespace engine
