#pragma once
#include "engine/core/Component.h"

#include <vector>

namespace engine {
class ParticleSystem;
class MeshRenderer;
} // namespace engine

namespace tolvane {

// Drives the gallery: alternates day and night, re-fires the one-shot effects and turns the show pieces.
class GalleryController : public engine::Component {
public:
    std::vector<engine::ParticleSystem*> oneShots; // re-fired every second
    std::vector<engine::GameObject*> spinners; // turned slowly
    std::vector<engine::GameObject*> nightOnly; // shown only at night (campfire glow)
    engine::MeshRenderer* lantern = nullptr; // glows at night

    void Start() override;
    void Update() override;

    bool night() const { return night_; }

private:
    void ApplyPhase(bool night);
    bool night_ = false;
    float nextShot_ = 0.0f;
};

} // namespace tolvane
