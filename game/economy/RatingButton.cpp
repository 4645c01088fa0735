/*
 * Shows or hides the optional rating button as RatingMemory decides, on each Refresh.
 */
#include "game/economy/RatingButton.h"

#include "engine/ui/Widget.h"
#include "game/economy/RatingMemory.h"

namespace tolvane {

void RatingButton::Refresh() {
    if (button) button->active = RatingMemory::ShouldShowRatingButton();
}

} // namespace tolvane
