#pragma once
#include "engine/ui/Widget.h"
#include "game/progression/AchievementDescription.h"

namespace tolvane {

class AchievementListItem;

// A fresh unlock shown as a compact card in the lower middle of the screen, just above the
// bottom button panels, so it never hides the need bars at the top or a scene's hint card.
// It pops in, rises a little while it fades in, and sinks away fading out when it hides.
class AchievementBanner : public engine::Widget {
public:
    explicit AchievementBanner(const AchievementDescription& description);

    void Hide() { hiding_ = true; }
    const AchievementListItem& item() const { return *item_; }

    void Update(float dt) override;
    bool TintsChildren() const override { return true; }
    engine::Color ChildTint() const override { return engine::Color(1, 1, 1, opacity_); }

private:
    AchievementListItem* item_ = nullptr;
    float age_ = 0.0f;
    float hideAge_ = 0.0f;
    bool hiding_ = false;
    float opacity_ = 0.0f;
};

} // namespace tolvane
