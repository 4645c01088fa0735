#include "game/core/ScreenFade.h"

#include <algorithm>

namespace tolvane {

void ScreenFade::SetTrigger(std::string_view trigger) {
    if (trigger == "FadeIn") {
        // A scene starts covered and clears.
        opacity_ = 1.0f;
        state_ = State::FadingIn;
    } else if (trigger == "FadeOut") {
        // From wherever the screen is now; a second request does not restart it.
        if (state_ != State::Covered) state_ = State::FadingOut;
    }
}

bool ScreenFade::Advance(float dt) {
    if (!(dt > 0.0f)) dt = 0.0f;
    const float step = seconds_ > 0.0f ? dt / seconds_ : 1.0f;
    switch (state_) {
    case State::FadingIn:
        opacity_ = std::max(0.0f, opacity_ - step);
        if (opacity_ <= 0.0f) state_ = State::Clear;
        return false;
    case State::FadingOut:
        opacity_ = std::min(1.0f, opacity_ + step);
        if (opacity_ >= 1.0f) {
            state_ = State::Covered;
            return true;
        }
        return false;
    default: return false;
    }
}

} // namespace tolvane
