#pragma once
#include "engine/core/Component.h"
#include "engine/input/GestureListener.h"

#include <glm/vec2.hpp>

namespace tolvane {

class Poop;

// On the object "Poops" of the home scene: a tap on a dropping cleans it, and the droppings
// still lying around are stored after each cleaning.
class PoopManager : public engine::Component, public engine::GestureListener {
public:
    static constexpr float TAP_RAY_LENGTH = 200.0f;

    void OnEnable() override;
    void OnDisable() override;
    void OnTap(const engine::TapGesture& tap) override;
    // Cleans the dropping under a canvas point; false when the ray meets none.
    bool TryToHitPoop(const glm::vec2& canvasPoint);
    // After `delay` seconds, stores the positions of the droppings not yet cleaned.
    void UpdatePoopsMemory(float delay);
    void StorePoops();

private:
    bool listening_ = false;
};

} // namespace tolvane
