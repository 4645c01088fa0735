/*
 * Turns a tap on the ground into a walk of the dragon. A tap passes from OnTap to SetDestination,
 * which casts a ray from the camera to find the spot, and then to WalkTo, which places the marker,
 * plays the sound and hands the walk to DragonController together with a callback that leads to
 * OnReachDestination. Start has to find the dragon and the camera first: until then taps are
 * refused, and a spot given straight to WalkTo waits in pendingWalk_. The dragon and both camera
 * objects are held weakly and looked up again at each use.
 */
#include "game/pet/DragonTouchMover.h"

#include "engine/anim/Animator.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/World.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/physics/Physics.h"
#include "engine/render/CameraComponent.h"
#include "engine/ui/UiRoot.h"
#include "game/core/FeedbackSound.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"
#include "game/core/TimeUtils.h"
#include "game/pet/Animations.h"
#include "game/pet/CameraController.h"
#include "game/pet/CameraManager.h"
#include "game/pet/DragonController.h"
#include "game/pet/ExplorationHud.h"
#include "game/pet/TerrainHeight.h"
#include "game/pet/TouchCamera.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace tolvane {

namespace {
// Null when the tagged object or its HUD component is missing; callers then go on without the
// button.
ExplorationHud* Hud(engine::World& world) {
    engine::GameObject* o = world.FindWithTag(Tags::GAME_UI_ACTIONS);
    return o ? o->GetComponent<ExplorationHud>() : nullptr;
}
} // namespace

void DragonTouchMover::Start() {
    started_ = true;
    if (CameraManager* manager = CameraManager::Find(world()))
        if (CameraController* izo = manager->izometricCamera.get())
            if (engine::GameObject* cam = izo->GetCameraObject()) {
                izoCamera_ = cam->Weak();
                engine::Transform* rig = cam->transform().parent();
                // The touch camera is looked for on the camera's parent, not on the camera itself;
                // without one, walks skip the follow toggle.
                if (auto* touch = rig ? rig->gameObject().GetComponent<TouchCamera>() : nullptr)
                    touchCamera_ = touch->Weak(touch);
            }
    if (engine::GameObject* dragon = world().FindWithTag(Tags::DRAGON)) {
        dragon_ = dragon->Weak();
        destinationPosition = dragon->transform().position();
    }
    // Has to come after dragon_ is set: with started_ already true, a WalkTo that finds no dragon
    // would not keep the spot again.
    if (pendingWalk_) {
        const glm::vec3 spot = *pendingWalk_;
        pendingWalk_.reset();
        if (WalkTo(spot))
            if (ExplorationHud* hud = Hud(world())) hud->ShowAccelerationButton();
    }
}

void DragonTouchMover::OnEnable() {
    engine::UiRoot::Of(world()).Gestures().AddListener(this);
    listening_ = true;
}

void DragonTouchMover::OnDisable() {
    // Leaving the exploration ends a walk it started, without its arrival.
    if (engine::GameObject* dragon = dragon_.get())
        if (auto* controller = dragon->GetComponent<DragonController>()) controller->Cancel();
    // The interface may already be gone at this point, so it is looked up with Find and a null
    // result skips the removal.
    if (listening_)
        if (engine::UiRoot* ui = engine::UiRoot::Find(world())) ui->Gestures().RemoveListener(this);
    listening_ = false;
}

void DragonTouchMover::OnTap(const engine::TapGesture& tap) {
    if (tap.beganOverUi) return;
    if (SetDestination(tap.position))
        if (ExplorationHud* hud = Hud(world())) hud->ShowAccelerationButton();
}

bool DragonTouchMover::SetDestination(const glm::vec2& screenPoint) {
    engine::GameObject* dragon = dragon_.get();
    engine::GameObject* camera = izoCamera_.get();
    auto* lens = camera ? camera->GetComponent<engine::CameraComponent>() : nullptr;
    if (!dragon || !lens) return false;
    const glm::vec2 viewport = engine::UiRoot::Of(world()).Canvas().Size();
    // The tap is a canvas point, so the viewport given with it is the canvas size.
    const engine::Ray ray = lens->ScreenPointToRay(screenPoint, viewport);
    // Any ground the camera draws can be tapped, however far the map is zoomed out.
    const float reach = std::max(RAY_LENGTH, lens->lens.farPlane);
    // The ground's own shape gives the exact spot; the flat ground collider is the fallback.
    std::optional<glm::vec3> ground;
    // The reach is never below RAY_LENGTH: a far plane of 500 searches 500 units, one of 100 still
    // searches 200.
    if (TerrainHeight* terrain = TerrainHeight::Find(world())) ground = terrain->Raycast(ray, reach);
    if (!ground)
        if (auto t = engine::Physics::Raycast(world(), ray, reach, Layers::Mask(Layers::TERRAIN))) ground = t->point;
    if (!ground) return false; // a tap on something with no ground behind it is ignored
    // A tree, a building, a dropping or the dragon in front of the spot takes the tap instead.
    if (const auto hit = engine::Physics::Raycast(world(), ray, glm::length(*ground - ray.origin));
        hit && hit->gameObject)
        for (std::string_view excluded : Tags::EXCLUDED_TARGET_SELECTION)
            if (hit->gameObject->tag().find(excluded) != std::string::npos) return false;
    // The blocking ray above ends at the ground spot, so things behind it cannot refuse the tap.
    // Tags are matched by substring, so a longer tag that contains an excluded name refuses it
    // too.
    return WalkTo(*ground);
}

// A spot that is only queued also returns false, so callers show the acceleration button just for
// a walk that has begun. A second call before Start replaces the queued spot.
bool DragonTouchMover::WalkTo(const glm::vec3& ground) {
    engine::GameObject* dragon = dragon_.get();
    if (!dragon) {
        // Not started yet: the walk begins as soon as it is.
        if (!started_) pendingWalk_ = ground;
        return false;
    }
    glm::vec3 destination = ground;
    if (auto* animator = dragon->GetComponentInChildren<engine::Animator>()) animator->SetBool(Animations::WALK, true);
    // Old markers go before the new one is made; they are found by tag, so the reverse order would
    // take the new one as well.
    RemoveMarkers();
    // Ground at height 3 gives a marker and destination at height 4. The lift does not affect
    // arrival, because IsInDistance ignores height.
    destination.y += 1.0f;
    destinationPosition = destination;
    if (engine::SoundPlayer* player = sound ? sound : FeedbackSound::Find(world()); player && !soundTarget.empty())
        player->PlayOneShot(soundTarget);
    if (!selectCircle.empty()) world().Instantiate(selectCircle, destination, glm::quat(1, 0, 0, 0));
    if (TouchCamera* touch = touchCamera_.get()) touch->ToggleCameraFollowDragon();
    if (auto* controller = dragon->GetComponent<DragonController>())
        controller->SetDestination(
            destination, [this](const glm::vec3& d) { return IsInDistance(d); },
            [weak = Weak(this)] {
                // The walk may outlast this component; the arrival is then dropped.
                if (DragonTouchMover* self = weak.get()) self->OnReachDestination();
            });
    return true;
}

// True while the dragon still has at least one unit to go, measured on the ground plane. From (0,
// 0, 0) to (3, 1, 4) the distance is 5, so true; to (0.6, 1, 0) it is 0.6, so false.
bool DragonTouchMover::IsInDistance(const glm::vec3& destination) const {
    engine::GameObject* dragon = dragon_.get();
    if (!dragon) return false;
    const glm::vec3 p = dragon->transform().position();
    return glm::length(glm::vec2(destination.x - p.x, destination.z - p.z)) >= 1.0f;
}

void DragonTouchMover::RemoveMarkers() {
    for (engine::GameObject* marker : world().FindGameObjectsWithTag(Tags::DESTINATION_CIRCLE)) world().Destroy(marker);
}

void DragonTouchMover::OnReachDestination() {
    RemoveMarkers();
    // Both branches return time to normal speed: the HUD does so while hiding its button, and
    // without a HUD it is reset directly.
    if (ExplorationHud* hud = Hud(world()))
        hud->HideAccelerationButton();
    else
        TimeUtils::ResetTimeAccelerations();
}

} // namespace tolvane
