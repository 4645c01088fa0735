/*
 * Looks a tag up in one of the two exclusion lists by a linear, case-sensitive search; an unknown
 * or empty tag is not excluded.
 */
#include "game/core/Tags.h"

#include <algorithm>

namespace tolvane {

bool Tags::IsExcludedTargetSelection(std::string_view tag) {
    return std::find(EXCLUDED_TARGET_SELECTION.begin(), EXCLUDED_TARGET_SELECTION.end(), tag) !=
           EXCLUDED_TARGET_SELECTION.end();
}

bool Tags::IsExcludedDragonWalk(std::string_view tag) {
    return std::find(EXCLUDED_DRAGON_WALK.begin(), EXCLUDED_DRAGON_WALK.end(), tag) != EXCLUDED_DRAGON_WALK.end();
}

} // namespace tolvane
