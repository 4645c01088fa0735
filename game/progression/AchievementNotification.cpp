/*
 * Builds an unlock banner from a description and times its removal: setting the description
 * restarts the clock, and Update advances it on unscaled time.
 */
#include "game/progression/AchievementNotification.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/UiElement.h"
#include "game/progression/AchievementBanner.h"

namespace tolvane {

void AchievementNotification::SetDescription(AchievementDescription description) {
    description_ = std::move(description);
    timer_.Restart();
    if (auto* element = GetComponent<engine::UiElement>()) {
        auto& banner = element->Build<AchievementBanner>(description_);
        if (!onHide) onHide = [&banner] { banner.Hide(); };
    }
}

void AchievementNotification::Update() {
    timer_.Advance(engine::Time::unscaledDeltaTime());
    if (!hiding_ && timer_.Passed(SHOW_SECONDS)) {
        hiding_ = true;
        if (onHide) onHide();
    }
    // The timer isn't restarted when hiding begins, so this counts from SetDescription: 5 + 2 = 7
    // seconds.
    if (timer_.Passed(SHOW_SECONDS + HIDE_SECONDS)) world().Destroy(gameObject());
}

} // namespace tolvane
