#pragma once
#include "engine/core/Component.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <random>
#include <string>

namespace engine {
class Widget;
}

namespace tolvane {

// The sponge of the washing mode: dragged from the HUD over the dragon it makes bubbles where it
// rubs and raises the dragon's health, while the home camera holds still.
class Sponge : public engine::Component {
public:
    static constexpr int64_t RAY_DELAY_MS = 25;
    static constexpr int64_t BUBBLES_DELAY_MS = 250;
    static constexpr int64_t BUBBLES_SOUND_DELAY_MS = 550;
    static constexpr float RAY_LENGTH = 100.0f;
    static constexpr glm::vec2 REST_POSITION{0.0f, -260.0f};

    std::string bubbles = "care/bubbles";
    std::string bubblesSound = "care/bubbles";
    // The sponge picture on the HUD.
    engine::Widget* sponge = nullptr;
    bool isDraggingBrush = false;
    int64_t lastBubbles = 0, lastBubblesSound = 0, lastRayCast = 0;

    void BeginDrag(glm::vec2 canvasPoint);
    void Drag(glm::vec2 canvasPoint);
    void EndDrag();
    // One rub at a canvas point: true when it made bubbles on the dragon.
    bool Rub(glm::vec2 canvasPoint);

private:
    std::mt19937 rng_{std::random_device{}()};
    glm::vec2 restAnchor_{0.0f};
};

} // namespace tolvane
