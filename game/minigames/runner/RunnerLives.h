#pragma once
#include <cstdint>

namespace tolvane {

// The lives of one run and the gate in front of them: at most one hit a frame, none while the
// grace period after a hit or the shield holds, and nothing at all once the run is over.
class RunnerLives {
public:
    static constexpr double GRACE_SECONDS = 2.0;

    enum class Hit { IGNORED, HIT, DEATH };

    explicit RunnerLives(int lives = 1);
    void Reset(int lives);

    // An obstacle met at game time `now` in frame `frame`.
    Hit TakeHit(double now, uint64_t frame);
    // The run ends (a fall, the pause panel's exit): true only the first time.
    bool Die();

    // The shield: obstacles do not hurt while one is up.
    void SetShield(bool on) { shield_ = on; }
    bool Shielded() const { return shield_; }
    bool InGrace(double now) const { return now < graceEnd_; }
    // Whether the obstacles' colliders should be on: neither the shield nor the grace holds.
    bool CollidersOn(double now) const { return !shield_ && !InGrace(now); }

    int lives() const { return lives_; }
    int maxLives() const { return maxLives_; }
    bool dead() const { return dead_; }

private:
    int lives_ = 1;
    int maxLives_ = 1;
    bool dead_ = false;
    bool shield_ = false;
    double graceEnd_ = -1.0;
    uint64_t lastHitFrame_ = UINT64_MAX;
};

} // namespace tolvane
