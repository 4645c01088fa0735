#include "game/pet/CameraManager.h"

#include "engine/core/World.h"
#include "game/core/Names.h"
#include "game/pet/CameraController.h"

namespace tolvane {

namespace {
void Set(const engine::WeakRef<CameraController>& c, bool on) {
    if (CameraController* cc = c.get()) cc->Toggle(on);
}
} // namespace

void CameraManager::PrepareForDetailsMode() {
    Set(izometricCamera, false);
    Set(feederCamera, false);
    Set(detailsCamera, true);
}

void CameraManager::PrepareForObserverMode() {
    Set(detailsCamera, false);
    Set(feederCamera, false);
    Set(izometricCamera, true);
}

void CameraManager::PrepareForFeederMode() {
    Set(izometricCamera, false);
    Set(detailsCamera, false);
    Set(feederCamera, true);
}

void CameraManager::DisableCamerasScript() {
    CameraController* details = detailsCamera.get();
    CameraController* izo = izometricCamera.get();
    if (izo && izo->IsScriptActive()) lastActiveCamera = izometricCamera;
    if (details && details->IsScriptActive()) lastActiveCamera = detailsCamera;
    if (details) details->ToggleScript(false);
    if (izo) izo->ToggleScript(false);
}

void CameraManager::EnableCamerasScript() {
    // Only the camera that had the player's control gets it back, and only once: a second
    // camera never comes on, and a mode switched in between keeps its own camera.
    CameraController* last = lastActiveCamera.get();
    lastActiveCamera.reset();
    if (last && last->IsActive()) last->ToggleScript(true);
}

CameraManager* CameraManager::Find(engine::World& world) {
    engine::GameObject* o = world.Find(Names::CAMERAS_MANAGER);
    return o ? o->GetComponent<CameraManager>() : nullptr;
}

} // namespace tolvane
