#pragma once
#include "engine/core/Component.h"
#include "game/core/RealTimer.h"

#include <cstdint>
#include <functional>
#include <string>

namespace tolvane {

// The pop-up of trainer experience just earned: shows the amount for two seconds,
// plays its hide animation and is gone two seconds later (real time).
class PetTrainerNotification : public engine::Component {
public:
    static constexpr float SHOW_SECONDS = 2.0f;
    static constexpr float HIDE_SECONDS = 2.0f;

    std::function<void()> onHide;

    void Show(int32_t exp);
    const std::string& ValueText() const { return valueText_; }
    bool hiding() const { return hiding_; }

    void Update() override;

private:
    std::string valueText_;
    RealTimer timer_;
    bool shown_ = false;
    bool hiding_ = false;
};

} // namespace tolvane
