#pragma once
#include <glm/vec3.hpp>

#include <deque>
#include <optional>

namespace tolvane {

// The arithmetic of the stand-alone swipe throw: the recent drag positions, the release velocity they
// give, and the circling that turns a throw into a curve.
class SwipeThrow {
public:
    static constexpr std::size_t MAX_POSITIONS = 5;
    static constexpr float MIN_STEP = 0.01f; // a position is kept only after this much movement
    static constexpr float MIN_THROW_MOVE = 0.02f;
    static constexpr float CIRCLE_STEP = 0.12f;
    static constexpr float CIRCLES_FOR_CURVE = 2.0f;
    static constexpr float CURVE = 0.2f;
    static constexpr float CURVE_SLOWDOWN = 0.1f;
    static constexpr float MIN_CURVE_SPEED = 2.3f;

    struct Sample {
        glm::vec3 position;
        float time;
    };

    float minThrow = -20.0f, maxThrow = 20.0f;
    std::deque<Sample> samples;
    float horizontalCircles = 0.0f, verticalCircles = 0.0f;
    float lastDirection = 0.0f;

    void Begin();
    // The ball moved to `p` at `time`; also counts circling movement.
    void Record(const glm::vec3& p, float time);
    bool IsCurve() const { return horizontalCircles >= CIRCLES_FOR_CURVE && verticalCircles >= CIRCLES_FOR_CURVE; }
    // The sideways curve of a curve throw (by the circling direction), 0 otherwise.
    float CurveFactor() const;
    // The throw's velocity when the ball is let go at `p` at `time`; none when it goes back to rest
    // (not raised above the entry two before the end, or hardly moved since it).
    std::optional<glm::vec3> Release(const glm::vec3& p, float time) const;
    // The wind that bends a curve throw, rising from 1 to 26 over the first half second.
    static float Wind(float secondsInFlight);
};

} // namespace tolvane
