#pragma once
#include "engine/core/Component.h"
#include "game/core/AdditionalAction.h"

#include <string>

namespace tolvane {

// Starts a run: from the menu through the help panel, again from the run-over panel at once.
class RunnerGameStarter : public engine::Component {
public:
    bool showPanelOnStart = false;
    std::string helperPanelPrefab;
    AdditionalAction runnerGameElements; // makes the runner, the course and the HUD

    void Start() override;
    void CreateElements();
    bool Started() const { return started_; }

private:
    bool started_ = false;
};

// The help panel before a run from the menu: how to play and the best score; its button starts.
class RunnerHelperPanel : public engine::Component {
public:
    AdditionalAction onStart;
    void StartGame();
};

} // namespace tolvane
