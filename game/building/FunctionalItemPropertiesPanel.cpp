/*
 * Adds a single enter button to the body of the shared properties panel; a press runs the
 * onEnterButton action that was set on the panel, and does nothing when none was set.
 */
#include "game/building/FunctionalItemPropertiesPanel.h"

#include "engine/ui/Panel.h"
#include "game/building/BuildingUi.h"
#include "game/core/UiKit.h"
#include "game/core/Utils.h"

namespace tolvane {

void FunctionalItemPropertiesPanel::BuildBody(engine::Panel& card) {
    auto self = Weak(this);
    BuildingUi::Action(card, "enter-button", Utils::Translate(TextKey("building/enter")), UiKit::GREEN,
                       UiKit::GREEN_DARK, {0, 620}, {520, 160}, [self] {
                           if (self) self->Enter();
                       });
}

void FunctionalItemPropertiesPanel::Enter() {
    if (onEnterButton) onEnterButton();
}

} // namespace tolvane
