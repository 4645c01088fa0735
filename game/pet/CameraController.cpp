/*
 * Switches a camera and its control scripts on or off together, through references that may have
 * gone null.
 */
#include "game/pet/CameraController.h"

#include "engine/render/CameraComponent.h"

namespace tolvane {

engine::CameraComponent* CameraController::Lens() const {
    engine::GameObject* o = cameraObj.get();
    return o ? o->GetComponent<engine::CameraComponent>() : nullptr;
}

void CameraController::Toggle(bool state) {
    if (state)
        EnableCamera();
    else
        DisableCamera();
    ToggleScript(state);
}

void CameraController::ToggleScript(bool state) {
    if (engine::Component* s = cameraScript.get()) s->SetEnabled(state);
    for (auto& ref : cameraScripts)
        if (engine::Component* s = ref.get()) s->SetEnabled(state);
}

void CameraController::EnableCamera() {
    // The object is activated as well as the lens, because IsActive() needs both.
    if (engine::GameObject* o = cameraObj.get()) o->SetActive(true);
    if (auto* lens = Lens()) lens->SetEnabled(true);
}

void CameraController::DisableCamera() {
    // Only the lens is disabled; the object stays active, so whatever else it carries is not
    // switched off with it.
    if (auto* lens = Lens()) lens->SetEnabled(false);
}

bool CameraController::IsActive() const {
    auto* lens = Lens();
    return lens && lens->isActiveAndEnabled();
}

bool CameraController::IsScriptActive() const {
    engine::Component* s = cameraScript.get();
    return s && s->enabled();
}

} // namespace tolvane
