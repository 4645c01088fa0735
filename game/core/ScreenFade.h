#pragma once
#include <string_view>

namespace tolvane {

// The full-screen fade between scenes as a small state machine: "FadeIn" clears
// the screen, "FadeOut" covers it and reports once when it is fully covered.
// The owner advances it with the frame's (scaled or unscaled) seconds.
class ScreenFade {
public:
    enum class State { Clear, FadingIn, FadingOut, Covered };

    explicit ScreenFade(float seconds = 0.5f) : seconds_(seconds) {}

    // The animator's triggers; other names are ignored.
    void SetTrigger(std::string_view trigger);
    // Moves the fade on; true exactly once, in the step that completes a fade-out.
    bool Advance(float dt);

    // 0 = scene fully visible, 1 = screen fully covered.
    float Opacity() const { return opacity_; }
    State state() const { return state_; }
    float seconds() const { return seconds_; }
    void SetSeconds(float seconds) { seconds_ = seconds; }

private:
    float seconds_;
    float opacity_ = 0.0f;
    State state_ = State::Clear;
};

} // namespace tolvane
