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
    if (CameraController* last = lastActiveCamera.get()) {
        last->Toggle(true);
        return;
    }
    if (CameraController* details = detailsCamera.get()) details->ToggleScript(true);
    if (CameraController* izo = izometricCamera.get()) izo->ToggleScript(false);
}

CameraManager* CameraManager::Find(engine::World& world) {
    engine::GameObject* o = world.Find(Names::CAMERAS_MANAGER);
    return o ? o->GetComponent<CameraManager>() : nullptr;
}

} // namespace tolvane
