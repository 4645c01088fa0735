/*
 * Counts lives down and filters out hits that must not count.
 */
#include "game/minigames/runner/RunnerLives.h"

#include <algorithm>

namespace tolvane {

RunnerLives::RunnerLives(int lives) { Reset(lives); }

void RunnerLives::Reset(int lives) {
    // At least one life, even when zero or less is asked for.
    maxLives_ = lives_ = std::max(1, lives);
    dead_ = false;
    shield_ = false;
    graceEnd_ = -1.0;
    // A value no real frame reaches, so a hit in frame 0 still counts.
    lastHitFrame_ = UINT64_MAX;
}

RunnerLives::Hit RunnerLives::TakeHit(double now, uint64_t frame) {
    if (dead_ || shield_ || InGrace(now) || frame == lastHitFrame_) return Hit::IGNORED;
    lastHitFrame_ = frame;
    lives_ -= 1;
    if (lives_ <= 0) {
        lives_ = 0;
        dead_ = true;
        return Hit::DEATH;
    }
    // Only a survived hit starts the grace period.
    graceEnd_ = now + GRACE_SECONDS;
    return Hit::HIT;
}

bool RunnerLives::Die() {
    if (dead_) return false;
    dead_ = true;
    return true;
}

} // namespace tolvane
