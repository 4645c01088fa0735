#include "game/progression/PetTrainerNotification.h"

namespace tolvane {

void PetTrainerNotification::Show(int32_t exp) {
    valueText_ = std::to_string(exp);
    hiding_ = false;
    Begin("PetTrainerNotification", "icon-trainer", valueText_, engine::Color::FromRgb(0x7C5CFF), 780.0f);
}

} // namespace tolvane
