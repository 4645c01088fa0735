/*
 * Starts the pop-up from the fields set on it; Show passes on the sprite and quantity, so both
 * must be filled in first.
 */
#include "game/economy/ResourceNotification.h"

#include "game/economy/BackpackContents.h"
#include "game/core/PopupChip.h"
#include "game/core/UiTheme.h"

namespace tolvane {

void ResourceNotification::Show() {
    Begin("ResourceNotification", resourceSprite, CounterText(), engine::Color::FromRgb(UiTheme::ORANGE),
          PopupChip::RESOURCE_Y);
}

std::string ResourceNotification::CounterText() const { return BackpackContents::AmountText(quantity); }

} // namespace tolvane
