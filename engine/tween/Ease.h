#pragma once

namespace engine {

// The shapes a tween's progress can follow; named after the usual easing curves.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBounce,
    OutBounce,
    InOutBounce,
    OutBack,
};

} // namespace engine
