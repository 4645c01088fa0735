#pragma once
#include "engine/core/WeakRef.h"
#include "game/economy/AdPanel.h"

namespace tolvane {

// The base of every gameplay panel: while open it holds on to the home cameras so
// touches on the panel do not move the camera, and it can offer a rewarded video.
class GameplayBasePanel : public AdPanel {
public:
    void OnEnable() override { OnEnableAction(); }
    void OnDisable() override { OnDisableAction(); }
    // Panels without a reward of their own say so in the log.
    void HandleAdReward() override;

    // Looks up the camera manager (the object named "CamerasManager").
    virtual void OnEnableAction();
    // Forgets the camera manager and stops listening to the panel's video.
    virtual void OnDisableAction();

    // True unless the home controller is in its ball game (whose camera must keep following the ball).
    bool MeetGameRequirements() const;
    engine::GameObject* GetCameraManager() const { return cameraManager_.get(); }
    engine::GameObject* GetMainGameplayScript() const;

private:
    engine::WeakRef<engine::GameObject> cameraManager_;
    bool tookCameraControl_ = false;
};

} // namespace tolvane
