#pragma once
#include "game/core/TimedPopup.h"

#include <cstdint>
#include <string>

namespace tolvane {

// The pop-up of trainer experience just earned: shows the amount for two seconds,
// plays its hide animation and is gone two seconds later (real time).
class PetTrainerNotification : public TimedPopup {
public:
    void Show(int32_t exp);
    const std::string& ValueText() const { return valueText_; }

private:
    std::string valueText_;
};

} // namespace tolvane
