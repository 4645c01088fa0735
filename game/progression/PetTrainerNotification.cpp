#include "game/progression/PetTrainerNotification.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/UiElement.h"
#include "game/core/PopupChip.h"

namespace tolvane {

void PetTrainerNotification::Show(int32_t exp) {
    valueText_ = std::to_string(exp);
    shown_ = true;
    hiding_ = false;
    timer_.Restart();
    if (auto* element = GetComponent<engine::UiElement>()) {
        auto& chip = element->Build<PopupChip>("PetTrainerNotification", "icon-trainer", valueText_,
                                               engine::Color::FromRgb(0x7C5CFF), 780.0f);
        if (!onHide) onHide = [&chip] { chip.Hide(); };
    }
}

void PetTrainerNotification::Update() {
    if (!shown_) return;
    timer_.Advance(engine::Time::unscaledDeltaTime());
    if (!hiding_ && timer_.Passed(SHOW_SECONDS)) {
        hiding_ = true;
        if (onHide) onHide();
    }
    if (timer_.Passed(SHOW_SECONDS + HIDE_SECONDS)) world().Destroy(gameObject());
}

} // namespace tolvane
