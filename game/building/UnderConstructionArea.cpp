/*
 * Puts up a notice when the dragon enters, replacing one already open; leaving does not take it
 * down.
 */
#include "game/building/UnderConstructionArea.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/building/ActivationButton.h"
#include "game/building/BuildingNames.h"
#include "game/core/Tags.h"

namespace tolvane {

void UnderConstructionArea::OnTriggerEnter(engine::Collider& other) { OnObjectEnter(other.gameObject()); }

void UnderConstructionArea::OnObjectEnter(engine::GameObject& other) {
    if (!other.CompareTag(Tags::DRAGON) || underConstructionPanel.empty()) return;
    // Must come before the new panel is named, as both share the name and the new one could be
    // removed instead.
    ActivationButton::DestroyNamed(world(), BuildingNames::UNDER_CONSTRUCTION_PANEL);
    if (engine::GameObject* panel = world().Instantiate(underConstructionPanel))
        panel->SetName(std::string(BuildingNames::UNDER_CONSTRUCTION_PANEL));
}

} // namespace tolvane
