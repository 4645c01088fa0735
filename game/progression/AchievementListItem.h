#pragma once
#include "engine/render/Color.h"
#include "engine/ui/Panel.h"
#include "game/progression/AchievementDescription.h"

#include <cstdint>

namespace engine {
class FillBar;
class Label;
class LinearLayout;
} // namespace engine

namespace tolvane {

// One achievement in the list, and (with `asNotification`) the banner of a fresh
// unlock: icon in its grade's border, title, description, progress as
// "counter/threshold", and either the rewards still to earn or a check mark.
class AchievementListItem : public engine::Panel {
public:
    static constexpr float WIDTH = 960.0f;
    static constexpr float HEIGHT = 300.0f;
    static constexpr engine::Color achievementDoneColor{41.0f / 255.0f, 205.0f / 255.0f, 0.0f, 1.0f};

    AchievementListItem(const AchievementDescription& description, int32_t counter, bool achieved);

    const AchievementDescription& description() const { return description_; }
    const engine::Label& titleLabel() const { return *titleLabel_; }
    const engine::Label& descriptionLabel() const { return *descriptionLabel_; }
    const engine::Label& progressCounter() const { return *progressCounter_; }
    const engine::FillBar& progressFill() const { return *progressFill_; }
    const engine::Panel* border() const { return border_; }
    bool checkShown() const;
    // The reward entries (RewardListItem), empty once achieved.
    const engine::LinearLayout& rewardsList() const { return *rewardsList_; }

private:
    AchievementDescription description_;
    engine::Label* titleLabel_ = nullptr;
    engine::Label* descriptionLabel_ = nullptr;
    engine::Label* progressCounter_ = nullptr;
    engine::FillBar* progressFill_ = nullptr;
    engine::Panel* border_ = nullptr;
    engine::Panel* checkImage_ = nullptr;
    engine::LinearLayout* rewardsList_ = nullptr;
};

} // namespace tolvane
