/*
 * Makes each experience or level message from its template in the current world, so callers need
 * only the LevelNotifier interface.
 */
#include "game/progression/ProgressNotifications.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "game/progression/PetTrainerNotification.h"

namespace tolvane {

void ProgressNotifications::PushPetTrainerNotification(int32_t exp) {
    engine::GameObject* popup = world().Instantiate(petTrainerNotification);
    if (!popup) return;
    // The component may sit on a child of the template's root; without one the amount is not
    // filled in.
    if (auto* n = popup->GetComponentInChildren<PetTrainerNotification>()) n->Show(exp);
}

void ProgressNotifications::ShowTrainerLevelUpPanel() { world().Instantiate(petTrainerLevelUp); }

void ProgressNotifications::ShowBattleDragonLevelUpPanel() {
    // An unregistered arena panel is skipped quietly.
    if (!battleDragonLevelUp.empty() && engine::Templates::Has(battleDragonLevelUp))
        world().Instantiate(battleDragonLevelUp);
}

} // namespace tolvane
