#include "game/economy/ResourceNotification.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/UiElement.h"
#include "game/core/PopupChip.h"
#include "game/economy/BackpackContents.h"

namespace tolvane {

void ResourceNotification::Show() {
    shown_ = true;
    timer_.Restart();
    if (auto* element = GetComponent<engine::UiElement>()) {
        auto& chip = element->Build<PopupChip>("ResourceNotification", resourceSprite, CounterText(),
                                               engine::Color::FromRgb(0xFFB300), 620.0f);
        if (!onHide) onHide = [&chip] { chip.Hide(); };
    }
}

std::string ResourceNotification::CounterText() const { return BackpackContents::AmountText(quantity); }

void ResourceNotification::Update() {
    if (!shown_) return;
    timer_.Advance(engine::Time::unscaledDeltaTime());
    if (!hiding_ && timer_.Passed(SHOW_SECONDS)) {
        hiding_ = true;
        if (onHide) onHide();
    }
    if (timer_.Passed(SHOW_SECONDS + HIDE_SECONDS)) world().Destroy(gameObject());
}

} // namespace tolvane
