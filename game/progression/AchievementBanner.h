#pragma once
#include "engine/ui/Widget.h"
#include "game/progression/AchievementDescription.h"

namespace tolvane {

class AchievementListItem;

// A fresh unlock at the top of the screen: the achievement drawn as a finished
// list entry, sliding down into view and back up when it hides.
class AchievementBanner : public engine::Widget {
public:
    explicit AchievementBanner(const AchievementDescription& description);

    void Hide() { hiding_ = true; }
    const AchievementListItem& item() const { return *item_; }

    void Update(float dt) override;

private:
    AchievementListItem* item_ = nullptr;
    float age_ = 0.0f;
    float hideAge_ = 0.0f;
    bool hiding_ = false;
};

} // namespace tolvane
