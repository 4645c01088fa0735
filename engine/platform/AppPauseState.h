#pragma once

namespace engine {

// Folds the window's separate reasons to pause (in the background, minimised, without focus) into the one
// paused / running state the game sees, so a resume only happens when every reason has cleared.
class AppPauseState {
public:
    enum class Reason { Background = 1, Minimized = 2, Unfocused = 4 };

    // Returns true when the combined state changed.
    bool Set(Reason reason, bool on) {
        const bool before = paused();
        if (on)
            bits_ |= static_cast<int>(reason);
        else
            bits_ &= ~static_cast<int>(reason);
        return before != paused();
    }
    bool paused() const { return bits_ != 0; }

private:
    int bits_ = 0;
};

} // namespace engine
