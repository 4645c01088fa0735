#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace tolvane {

class CameraController;

// Holds the home's three cameras (the orbit "details" camera, the isometric map camera, the feeder's
// close-up) and switches between them for the HUD's modes; panels borrow the player's control.
class CameraManager : public engine::Component {
public:
    engine::WeakRef<CameraController> detailsCamera;
    engine::WeakRef<CameraController> izometricCamera;
    engine::WeakRef<CameraController> feederCamera;
    engine::WeakRef<CameraController> lastActiveCamera;

    void Start() override { PrepareForDetailsMode(); }
    void PrepareForDetailsMode();
    void PrepareForObserverMode();
    void PrepareForFeederMode();
    void DisableCamerasScript();
    void EnableCamerasScript();

    // The manager of the scene (the object named "CamerasManager"), or nullptr.
    static CameraManager* Find(engine::World& world);
};

} // namespace tolvane
