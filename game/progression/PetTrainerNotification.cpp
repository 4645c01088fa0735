/*
 * Fills the timed pop-up with the formatted experience amount and starts it; clearing hiding_
 * first lets a pop-up be shown afresh.
 */
#include "game/progression/PetTrainerNotification.h"

#include "game/core/Utils.h"
#include "game/core/PopupChip.h"
#include "game/core/UiTheme.h"

namespace tolvane {

void PetTrainerNotification::Show(int32_t exp) {
    valueText_ = Utils::FormatNumber(exp);
    hiding_ = false;
    Begin("PetTrainerNotification", "icon-trainer", valueText_, engine::Color::FromRgb(UiTheme::EXPERIENCE_DARK),
          PopupChip::TRAINER_Y);
}

} // namespace tolvane
