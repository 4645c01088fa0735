#pragma once
#include "engine/ui/Panel.h"

#include <glm/vec2.hpp>

namespace tolvane {

// An on-screen stick: a finger dragged from anywhere on its pad pushes the knob, and `value` reads
// the push, x to the right and y forward (up the screen), at most 1 long; letting go centres it.
class Joystick : public engine::Panel {
public:
    explicit Joystick(std::string name = {});

    glm::vec2 value{0.0f};
    engine::Panel* knob = nullptr;

    bool AcceptsDrag() const override { return true; }
    bool AcceptsPress() const override { return true; }
    void PointerDown(const engine::PointerData& e) override { Push(e.position); }
    void PointerUp(const engine::PointerData&) override { Release(); }
    void BeginDrag(const engine::PointerData& e) override { Push(e.position); }
    void Drag(const engine::PointerData& e) override { Push(e.position); }
    void EndDrag(const engine::PointerData&) override { Release(); }

    // The stick pushed towards a canvas point.
    void Push(glm::vec2 canvasPoint);
    void Release();
};

} // namespace tolvane
