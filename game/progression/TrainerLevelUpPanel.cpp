/*
 * Builds the level-up view on the object's UI element and destroys the whole object when the view
 * asks to close; without that element view() stays null.
 */
#include "game/progression/TrainerLevelUpPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UiElement.h"
#include "game/progression/TrainerLevelUpView.h"

namespace tolvane {

void TrainerLevelUpPanel::Start() {
    if (auto* element = GetComponent<engine::UiElement>())
        view_ = &element->Build<TrainerLevelUpView>([this] { ClosePanel(); });
}

void TrainerLevelUpPanel::ClosePanel() { world().Destroy(gameObject()); }

} // namespace tolvane
