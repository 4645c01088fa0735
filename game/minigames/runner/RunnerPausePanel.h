#pragma once
#include "engine/core/Component.h"
#include "game/core/AdditionalAction.h"

namespace tolvane {

// The run's pause panel: the music waits; resume goes on, exit ends the run as a crash would.
class RunnerPausePanel : public engine::Component {
public:
    AdditionalAction resumeAction;

    void Start() override;
    void HandleResumeButton();
    void HandleExitButton();
};

} // namespace tolvane
