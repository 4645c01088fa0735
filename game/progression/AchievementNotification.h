#pragma once
#include "engine/core/Component.h"
#include "game/core/RealTimer.h"
#include "game/progression/AchievementDescription.h"

#include <functional>

namespace tolvane {

// The banner of a freshly unlocked achievement: shown like a finished list entry
// for five seconds, then its hide animation, then gone two seconds later.
class AchievementNotification : public engine::Component {
public:
    static constexpr float SHOW_SECONDS = 5.0f;
    static constexpr float HIDE_SECONDS = 2.0f;

    std::function<void()> onHide;

    void SetDescription(AchievementDescription description);
    const AchievementDescription& description() const { return description_; }
    bool hiding() const { return hiding_; }

    void Update() override;

private:
    AchievementDescription description_;
    RealTimer timer_;
    bool hiding_ = false;
};

} // namespace tolvane
