#pragma once

namespace tolvane {

// Counts real seconds for pop-ups that must run on while result panels freeze
// game time (time scale 0). Fed with the frame's unscaled delta.
class RealTimer {
public:
    void Advance(float realSeconds) { elapsed_ += realSeconds; }
    float elapsed() const { return elapsed_; }
    // Whether `seconds` have passed since the last restart.
    bool Passed(float seconds) const { return elapsed_ >= seconds; }
    void Restart() { elapsed_ = 0.0f; }

private:
    float elapsed_ = 0.0f;
};

} // namespace tolvane
