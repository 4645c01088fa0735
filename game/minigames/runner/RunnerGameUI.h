#pragma once
#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace tolvane {

class RadialDelayedButton;

// The run's HUD behaviour: the pause button, the back key and the app leaving the screen open the
// pause panel (never a second one, nor over the run-over panel); the back key on a panel answers
// for that panel.
class RunnerGameUI : public engine::Component {
public:
    static constexpr const char* PAUSE_PANEL = "PausePanel";
    std::string pausePanelPrefab;
    std::vector<RadialDelayedButton*> powerUpButtons;

    void OnPausePanel();
    void OnBackKey();
    void OnApplicationPause(bool paused) override;
    void ResumeFromPause();
};

} // namespace tolvane
