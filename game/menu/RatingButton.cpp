/*
 * Shows or hides the rating button as RatingMemory decides, if one is set.
 */
#include "game/menu/RatingButton.h"

#include "engine/ui/Widget.h"
#include "game/menu/RatingMemory.h"

namespace tolvane {

void RatingButton::Refresh() {
    if (button) button->active = RatingMemory::ShouldShowRatingButton();
}

} // namespace tolvane
