#pragma once
#include "engine/core/Component.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class World;
}

namespace tolvane {

class AchievementsPanelView;

// The achievements panel: counts its opening, lists every achievement and runs
// the actions its opener left when it closes. Its reset control exists only in
// debug runs.
class AchievementsPanel : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "ui/achievementsPanel";
    static constexpr const char* OBJECT_NAME = "AchievementsPanel";

    // Opens the panel, or returns the one already open.
    static AchievementsPanel* Open(engine::World& world);

    void AddAction(std::function<void()> action);
    void ClosePanel();
    // Forgets every achievement and counter (debug runs only).
    void ResetAchievements();

    AchievementsPanelView* view() const { return view_; }
    int64_t startTime() const { return startTime_; }

    void Start() override;

private:
    std::vector<std::function<void()>> actions_;
    AchievementsPanelView* view_ = nullptr;
    int64_t startTime_ = 0;
    bool closed_ = false;
};

} // namespace tolvane
