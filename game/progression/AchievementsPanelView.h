#pragma once
#include "engine/ui/Panel.h"

#include <functional>

namespace engine {
class Button;
class VerticalLayout;
} // namespace engine

namespace tolvane {

// The achievements panel's card: the list of every achievement (open ones first),
// a close button and, in debug runs, a control that resets all progress.
class AchievementsPanelView : public engine::Panel {
public:
    AchievementsPanelView(std::function<void()> onClose, std::function<void()> onReset);

    // Empties the list and fills it again from the current counters and flags.
    void Refill();
    const engine::VerticalLayout& listContent() const { return *listContent_; }
    engine::Button& closeButton() { return *closeButton_; }
    // Present only when a reset action was given.
    engine::Button* resetButton() { return resetButton_; }

private:
    engine::VerticalLayout* listContent_ = nullptr;
    engine::Button* closeButton_ = nullptr;
    engine::Button* resetButton_ = nullptr;
};

} // namespace tolvane
