#pragma once

namespace tolvane {

// What the HUD (tag "GameUIActions") does for the exploration walk: the button that speeds the walk up.
class ExplorationHud {
public:
    virtual ~ExplorationHud() = default;
    virtual void ShowAccelerationButton() = 0;
    // Hides the button and returns the game to normal speed.
    virtual void HideAccelerationButton() = 0;
};

} // namespace tolvane
