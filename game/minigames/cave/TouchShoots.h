#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/input/GestureListener.h"
#include "engine/render/Bounds.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>

namespace engine {
class CameraComponent;
class SoundPlayer;
} // namespace engine

namespace tolvane {

// Throws a pebble into the cave where the player taps. A touch that starts over a button throws
// nothing, and only the first finger on the screen throws.
class TouchShoots : public engine::Component, public engine::GestureListener {
public:
    static constexpr float THROW_SPEED = 50.0f;
    static constexpr float PROJECTILE_LIFETIME = 3.0f;

    engine::WeakRef<engine::CameraComponent> cam;
    std::string prefab;
    // Where the throw is heard; the scene's feedback sound when not set.
    engine::SoundPlayer* audioSource = nullptr;
    std::string shootSfx;
    glm::vec3 cameraForward{0.0f};
    glm::vec2 touchPosition{0.0f};
    engine::Ray ray;
    bool hasStartedOverGui = false;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFinger(const engine::FingerGesture& finger) override;

    // Throws towards a point of the screen (canvas units); the made pebble, or nullptr.
    engine::GameObject* Shoot(glm::vec2 screenPoint);

private:
    bool listening_ = false;
};

} // namespace tolvane
