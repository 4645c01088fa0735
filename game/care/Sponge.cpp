/*
 * Handles a drag of the sponge from start to end. BeginDrag switches the camera script off and
 * EndDrag switches it on again, so each drag needs its end. In between, Drag moves the picture and
 * calls Rub, which casts a ray from the canvas point and makes bubbles, health and sound when it
 * meets the dragon. Separate RunClock stamps limit the casts, bubbles and sounds, so Drag may be
 * called as often as the finger moves.
 */
#include "game/care/Sponge.h"

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/CameraComponent.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"
#include "game/care/CareSound.h"
#include "game/core/RunClock.h"
#include "game/core/Tags.h"
#include "game/pet/CameraManager.h"
#include "game/pet/DragonMemory.h"
#include "game/pet/DragonParams.h"

namespace tolvane {

void Sponge::BeginDrag(glm::vec2 canvasPoint) {
    if (CameraManager* cameras = CameraManager::Find(world())) cameras->DisableCamerasScript();
    isDraggingBrush = true;
    Drag(canvasPoint);
}

void Sponge::Drag(glm::vec2 canvasPoint) {
    if (!isDraggingBrush) return;
    // The sponge follows the finger.
    if (sponge && sponge->Parent()) {
        const engine::UiRect& parent = sponge->Parent()->WorldRect();
        // With both anchors at zero, the position counts from the parent's origin: a finger at
        // (300, 200) over a parent at (100, 50) gives (200, 150).
        sponge->transform.anchorMin = sponge->transform.anchorMax = {0.0f, 0.0f};
        sponge->transform.anchoredPosition = canvasPoint - glm::vec2(parent.x, parent.y);
    }
    Rub(canvasPoint);
}

void Sponge::EndDrag() {
    if (CameraManager* cameras = CameraManager::Find(world())) cameras->EnableCamerasScript();
    if (sponge) {
        sponge->transform.anchorMin = sponge->transform.anchorMax = {0.5f, 0.5f};
        sponge->transform.anchoredPosition = REST_POSITION;
    }
    isDraggingBrush = false;
}

bool Sponge::Rub(glm::vec2 canvasPoint) {
    const int64_t now = RunClock::NowMs();
    if (now - lastRayCast < RAY_DELAY_MS) return false;
    // Stamped before the lookups, so a cast that misses uses up the delay as well.
    lastRayCast = now;
    auto* camera = engine::CameraComponent::Main(world());
    auto* ui = engine::UiRoot::Find(world());
    if (!camera || !ui) return false;
    const engine::Ray ray = camera->ScreenPointToRay(canvasPoint, ui->Canvas().Size());
    const auto hits = engine::Physics::RaycastAll(world(), ray, RAY_LENGTH);
    const engine::PhysicsHit* dragon = nullptr;
    // Hits on other objects are passed over, so something in front of the dragon doesn't stop the
    // rub.
    for (const auto& h : hits)
        if (h.gameObject && h.gameObject->CompareTag(Tags::DRAGON)) {
            dragon = &h;
            break;
        }
    if (!dragon) return false;
    bool made = false;
    if (now - lastBubbles > BUBBLES_DELAY_MS) {
        world().Instantiate(bubbles, dragon->point, glm::quat(glm::radians(glm::vec3(-90.0f, 0.0f, 0.0f))));
        lastBubbles = now;
        // Health changes only along with new bubbles, so faster rubbing within the 250 ms gains
        // nothing.
        DragonMemory::updateHealth(DragonParams::DRAGON_PARAMS_CHANGER *
                                   DragonParams::DRAGON_PARAMS_INTERACTION_CHANGER);
        made = true;
    }
    if (now - lastBubblesSound > BUBBLES_SOUND_DELAY_MS) {
        const float pitch = std::uniform_real_distribution<float>(0.85f, 1.15f)(rng_);
        const float volume = 0.6f + std::uniform_real_distribution<float>(0.0f, 1.4f)(rng_);
        CareSound::Play(bubblesSound, volume, pitch);
        // Setting the stamp back by 1 to 420 ms varies the wait for the next sound between about
        // 130 and 549 ms.
        lastBubblesSound = now - int64_t(std::uniform_real_distribution<float>(1.0f, 420.0f)(rng_));
    }
    return made;
}

} // namespace tolvane
