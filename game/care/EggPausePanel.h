#pragma once
#include "engine/core/Component.h"
#include "game/core/AdditionalAction.h"

#include <string>

namespace tolvane {

// The egg scene's pause panel: back to the main menu or on with the egg. It does not stop time.
class EggPausePanel : public engine::Component {
public:
    std::string buttonFeedback;
    AdditionalAction actionOnResumeButton;

    void HandleExitButton();
    void HandleResumeButton();
};

} // namespace tolvane
