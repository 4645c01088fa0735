#pragma once
#include "engine/core/Component.h"

#include <string_view>

namespace tolvane {

// The panel the notification service opens when the dragon's battle level rises: the new level,
// the points to place, and the way to the stat panel.
class LevelUpPanelHandler : public engine::Component {
public:
    static constexpr std::string_view TEMPLATE = "ui/battleDragonLevelUpPanel";
    // Registers the panel's template under TEMPLATE.
    static void RegisterTemplate();

    void Start() override;
    void HandleAssignButton();
    void HandleCloseButton();
};

} // namespace tolvane
