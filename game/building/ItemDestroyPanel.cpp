/*
 * Builds a yes/no question in a frame and destroys its own object after either answer. The opener
 * supplies the two actions, and both may stay empty. Closing the frame counts as a no.
 */
#include "game/building/ItemDestroyPanel.h"

#include "engine/core/World.h"
#include "engine/ui/Panel.h"
#include "game/building/BuildingUi.h"
#include "game/core/UiKit.h"
#include "game/core/Utils.h"

namespace tolvane {

void ItemDestroyPanel::OnEnable() {
    OnEnableAction();
    // Enabling the panel arms the yes button again, since Yes ignores every press while this flag
    // is set.
    isYesConfirmed = false;
}

void ItemDestroyPanel::Start() {
    auto self = Weak(this);
    auto& card = BuildingUi::Frame(gameObject(), "destroy-panel", {820, 640}, [self] {
        if (self) self->No();
    });
    BuildingUi::Line(card, "destroy-title", Utils::Translate(TextKey("building/demolishTitle")), 60, {0, 60},
                     {700, 100});
    BuildingUi::Line(card, "destroy-text", Utils::Translate(TextKey("building/demolishQuestion")), 42, {0, 180},
                     {700, 200});
    BuildingUi::Action(card, "destroy-yes", Utils::Translate(TextKey("yes")), UiKit::RED, UiKit::RED_DARK, {-180, 440},
                       {300, 130}, [self] {
                           if (self) self->Yes();
                       });
    BuildingUi::Action(card, "destroy-no", Utils::Translate(TextKey("no")), UiKit::GREY, UiKit::GREY_DARK, {180, 440},
                       {300, 130}, [self] {
                           if (self) self->No();
                       });
}

void ItemDestroyPanel::Yes() {
    if (isYesConfirmed) return;
    // Set before the action runs, so a further press that arrives before the object is gone cannot
    // run the action twice.
    isYesConfirmed = true;
    if (onYesAction) onYesAction();
    world().Destroy(gameObject());
}

void ItemDestroyPanel::No() {
    if (onNoAction) onNoAction();
    world().Destroy(gameObject());
}

} // namespace tolvane
