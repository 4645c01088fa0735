#pragma once
#include "engine/ui/Panel.h"
#include "game/economy/BackpackContents.h"

#include <functional>
#include <vector>

namespace engine {
class Button;
class GridLayout;
} // namespace engine

namespace tolvane {

// The backpack's card: a title, a scrolling grid of resources and a close button.
class BackpackView : public engine::Panel {
public:
    BackpackView(const std::vector<BackpackEntry>& entries, std::function<void()> onClose);

    const engine::GridLayout& listContent() const { return *listContent_; }
    engine::Button& closeButton() { return *closeButton_; }

private:
    engine::GridLayout* listContent_ = nullptr;
    engine::Button* closeButton_ = nullptr;
};

} // namespace tolvane
