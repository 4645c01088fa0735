#pragma once

namespace tolvane {

// The game's time scales: threefold while the dragon walks to a target or fetches
// a ball, normal otherwise.
class TimeUtils {
public:
    static constexpr float FETCH_BALL_ACCELERATION = 3.0f;
    static constexpr float DEFAULT_TIME = 1.0f;

    static void AccelerateFetchBall();
    static void ResetTimeAccelerations();
};

} // namespace tolvane
