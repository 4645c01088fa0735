/*
 * Runs a pop-up on one unscaled timer that Begin() restarts and Update() advances, firing onHide
 * once and later destroying the object.
 */
#include "game/core/TimedPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/UiElement.h"
#include "game/core/PopupChip.h"

namespace tolvane {

void TimedPopup::Begin(const std::string& name, const std::string& sprite, const std::string& text, engine::Color color,
                       float y) {
    shown_ = true;
    timer_.Restart();
    if (auto* element = GetComponent<engine::UiElement>()) {
        auto& chip = element->Build<PopupChip>(name, sprite, text, color, y);
        // A hide action set before Begin() is kept; the default one refers to the chip, which must
        // still exist when it runs.
        if (!onHide) onHide = [&chip] { chip.Hide(); };
    }
}

void TimedPopup::Update() {
    if (!shown_) return;
    timer_.Advance(engine::Time::unscaledDeltaTime());
    if (!hiding_ && timer_.Passed(SHOW_SECONDS)) {
        hiding_ = true;
        if (onHide) onHide();
    }
    // Counted from Begin(), so 2 + 2 = 4 seconds; one very long frame can hide and destroy
    // together.
    if (timer_.Passed(SHOW_SECONDS + HIDE_SECONDS)) world().Destroy(gameObject());
}

} // namespace tolvane
