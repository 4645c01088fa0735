#pragma once
#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "game/core/RealTimer.h"

#include <functional>
#include <string>

namespace tolvane {

// The grant and experience pop-ups share one life: show for two seconds, play the hide
// animation, and go two seconds later (real time, so a paused game still clears them).
class TimedPopup : public engine::Component {
public:
    static constexpr float SHOW_SECONDS = 2.0f;
    static constexpr float HIDE_SECONDS = 2.0f;

    // The template's hide animation (its animator's "hide" trigger).
    std::function<void()> onHide;

    bool shown() const { return shown_; }
    bool hiding() const { return hiding_; }

    void Update() override;

protected:
    // Starts the clock and builds the chip when the pop-up sits on a UI element; y is the
    // chip's resting distance from the top of the screen, so different pop-ups don't stack.
    void Begin(const std::string& name, const std::string& sprite, const std::string& text, engine::Color color,
               float y);

    bool hiding_ = false;

private:
    RealTimer timer_;
    bool shown_ = false;
};

} // namespace tolvane
