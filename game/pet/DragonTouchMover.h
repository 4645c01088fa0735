#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/input/GestureListener.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class SoundPlayer;
}

namespace tolvane {

class DragonController;
class TouchCamera;

// The exploration walk: a tap on open ground sends the dragon along a path to that spot and marks it;
// taps on the dragon, trees, buildings, droppings and collectables do not.
class DragonTouchMover : public engine::Component, public engine::GestureListener {
public:
    static constexpr float RAY_LENGTH = 200.0f;
    // The template of the marker left on the tapped spot.
    static constexpr std::string_view SELECT_CIRCLE = "home/selectCircle";

    std::string selectCircle; // marker template
    // The clip that answers a tap on the ground; it plays through `sound`, or else the scene's
    // feedback sound.
    static constexpr const char* TARGET_SOUND = "pop-high";
    std::string soundTarget; // clip
    engine::SoundPlayer* sound = nullptr;
    glm::vec3 destinationPosition{0.0f};

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTap(const engine::TapGesture& tap) override;

    // Sends the dragon to the ground under a canvas point; false when the tap does not count.
    bool SetDestination(const glm::vec2& screenPoint);
    // Sends the dragon to a spot on the ground (a mover not started yet sends it once it starts).
    bool WalkTo(const glm::vec3& ground);
    bool IsInDistance(const glm::vec3& destination) const;
    void OnReachDestination();

private:
    void RemoveMarkers();
    engine::WeakRef<engine::GameObject> dragon_;
    engine::WeakRef<engine::GameObject> izoCamera_;
    engine::WeakRef<TouchCamera> touchCamera_;
    bool listening_ = false;
    bool started_ = false;
    std::optional<glm::vec3> pendingWalk_;
};

} // namespace tolvane
