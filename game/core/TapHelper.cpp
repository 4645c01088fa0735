/*
 * Ties a hint object's life to HelperUtils: Start() destroys it without counting a display, Hide()
 * counts one first and then destroys it.
 */
#include "game/core/TapHelper.h"

#include "engine/core/World.h"
#include "game/core/HelperUtils.h"

namespace tolvane {

void TapHelper::Start() {
    if (!HelperUtils::AreHelpersEnabled()) world().Destroy(gameObject());
}

void TapHelper::Hide() {
    HelperUtils::IncrementDisplays(helperName, howManyDisplaysBeforeDisabling);
    world().Destroy(gameObject());
}

} // namespace tolvane
