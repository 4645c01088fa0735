#include "game/economy/ResourceNotification.h"

#include "game/economy/BackpackContents.h"

namespace tolvane {

void ResourceNotification::Show() {
    Begin("ResourceNotification", resourceSprite, CounterText(), engine::Color::FromRgb(0xFFB300), 620.0f);
}

std::string ResourceNotification::CounterText() const { return BackpackContents::AmountText(quantity); }

} // namespace tolvane
