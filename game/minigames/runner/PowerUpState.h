#pragma once

namespace tolvane {

// Whether a power-up is on and when its latest activation ends (in game seconds): a new
// activation moves the end, so an earlier one's time never cuts it short.
class PowerUpState {
public:
    void Activate(double now, double duration) {
        on_ = true;
        end_ = now + duration;
    }
    // True once, when the running activation has reached its end.
    bool Expired(double now) {
        if (!on_ || now < end_) return false;
        on_ = false;
        return true;
    }
    void Stop() { on_ = false; }
    bool on() const { return on_; }
    double end() const { return end_; }

private:
    bool on_ = false;
    double end_ = 0.0;
};

} // namespace tolvane
