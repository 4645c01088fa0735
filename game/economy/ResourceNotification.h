#pragma once
#include "game/core/TimedPopup.h"
#include "game/economy/Resource.h"

#include <cstdint>
#include <string>

namespace tolvane {

// The "x N" pop-up of a grant: shows for two seconds, plays its hide animation
// and is gone two seconds later. Several grants make several overlapping pop-ups.
class ResourceNotification : public TimedPopup {
public:
    int32_t quantity = 0;
    Resource resource = Resource::COINS;
    std::string resourceSprite;

    void Show();
    std::string CounterText() const;
};

} // namespace tolvane
