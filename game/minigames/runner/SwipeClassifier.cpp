/*
 * Tracks one finger from press to release and names the direction of its swipe.
 */
#include "game/minigames/runner/SwipeClassifier.h"

#include <cmath>

namespace tolvane {

Movement SwipeClassifier::Classify(glm::vec2 start, glm::vec2 end) {
    const float dx = end.x - start.x;
    const float dy = start.y - end.y; // up the screen is positive
    // Exactly 60 is still too short. From (100, 500) to (130, 380), dx is 30 and dy is 120, so the
    // swipe passes and counts as Up.
    if (!(std::fabs(dx) > FLING_TOLERANCE || std::fabs(dy) > FLING_TOLERANCE)) return Movement::Nothing;
    if (std::fabs(dx) > std::fabs(dy)) return dx > 0 ? Movement::Right : Movement::Left;
    return dy > 0 ? Movement::Up : Movement::Down;
}

void SwipeClassifier::Press(int finger, glm::vec2 at) {
    if (finger_) return;
    finger_ = finger;
    fingerStart_ = at;
}

Movement SwipeClassifier::Release(int finger, glm::vec2 at) {
    if (!finger_ || *finger_ != finger) return Movement::Nothing;
    // Freed even when the swipe proves too short, so the next press can start a new one.
    finger_.reset();
    return Classify(fingerStart_, at);
}

} // namespace tolvane
