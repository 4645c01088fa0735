/*
 * Runs the drinker action on a click, if one is set.
 */
#include "game/pet/DrinkerEntrance.h"

namespace tolvane {

void DrinkerEntrance::OnActivationButtonClick() {
    if (drinker) drinker();
}

} // namespace tolvane
