#pragma once

namespace tolvane {

// What the home scene's HUD (found by the tag "GameUIActions") offers to the
// entrances and panels around it. The HUD component implements it. These are steps taken
// inside the caller's own press, which has passed the tap guard: they test it no second time.
class HomeActions {
public:
    virtual ~HomeActions() = default;
    virtual void OpenNotEnoughEnergyPanel() = 0;
    virtual void StartFeeding() = 0;
    virtual void StopExplorationMode() = 0;
    virtual void StartPlayBallMode() = 0;
    // The information panel on the trainer's page (the HUD's trainer ring).
    virtual void OpenTrainerPage() = 0;
};

} // namespace tolvane
