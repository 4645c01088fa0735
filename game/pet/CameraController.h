#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

#include <vector>

namespace engine {
class CameraComponent;
}

namespace tolvane {

// One of the home's cameras with the scripts that steer it, switched on and off together.
class CameraController : public engine::Component {
public:
    engine::WeakRef<engine::GameObject> cameraObj;
    engine::WeakRef<engine::Component> cameraScript;
    std::vector<engine::WeakRef<engine::Component>> cameraScripts;

    // The camera and its scripts.
    void Toggle(bool state);
    // Only the scripts (the player's control of the camera).
    void ToggleScript(bool state);
    void EnableCamera();
    void DisableCamera();
    bool IsActive() const;
    // False when there is no main script.
    bool IsScriptActive() const;
    engine::GameObject* GetCameraObject() const { return cameraObj.get(); }
    engine::Component* GetCameraScript() const { return cameraScript.get(); }

private:
    engine::CameraComponent* Lens() const;
};

} // namespace tolvane
