#pragma once
#include "engine/core/Component.h"
#include "game/core/RealTimer.h"
#include "game/economy/Resource.h"

#include <cstdint>
#include <functional>
#include <string>

namespace tolvane {

// The "x N" pop-up of a grant: shows for two seconds, plays its hide animation
// and is gone two seconds later. Several grants make several overlapping pop-ups.
class ResourceNotification : public engine::Component {
public:
    static constexpr float SHOW_SECONDS = 2.0f;
    static constexpr float HIDE_SECONDS = 2.0f;

    int32_t quantity = 0;
    Resource resource = Resource::COINS;
    std::string resourceSprite;
    // The template's hide animation (its animator's "hide" trigger).
    std::function<void()> onHide;

    void Show();
    std::string CounterText() const;
    bool shown() const { return shown_; }
    bool hiding() const { return hiding_; }

    void Update() override;

private:
    RealTimer timer_;
    bool shown_ = false;
    bool hiding_ = false;
};

} // namespace tolvane
