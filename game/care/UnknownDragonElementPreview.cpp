/*
 * Shows or hides the question mark and, on a tap, opens the element dialog and hands it the action
 * to run on closing.
 */
#include "game/care/UnknownDragonElementPreview.h"

#include "engine/core/World.h"
#include "engine/ui/Widget.h"
#include "game/care/ChooseDragonElement.h"
#include "game/care/Egg.h"
#include "game/core/DelayedTouch.h"

namespace tolvane {

void UnknownDragonElementPreview::Show(bool show) {
    if (widget) widget->active = show;
}

void UnknownDragonElementPreview::OpenChooser() {
    if (!DelayedTouch::TryTouch()) return;
    if (world().Find(Egg::NAME_DIALOG_CHOOSE_ELEMENT)) return;
    engine::GameObject* dialog = world().Instantiate(selectElementPanel);
    if (!dialog) return;
    // This is the name the search above looks for; without it a second tap would open another
    // dialog.
    dialog->SetName(std::string(Egg::NAME_DIALOG_CHOOSE_ELEMENT));
    if (auto* chooser = dialog->GetComponent<ChooseDragonElement>()) chooser->actionOnClosePanel = additionalAction;
}

} // namespace tolvane
