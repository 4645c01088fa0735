/*
 * Turns a canvas point into a stick direction and moves the knob to match; the pointer handlers
 * all end in Push or Release.
 */
#include "game/core/Joystick.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace tolvane {

Joystick::Joystick(std::string name) : engine::Panel(std::move(name)) { raycastTarget = true; }

void Joystick::Push(glm::vec2 canvasPoint) {
    const engine::UiRect& r = WorldRect();
    const float radius = std::max(r.w, r.h) * 0.5f;
    if (radius <= 0.0f) return;
    glm::vec2 d = (canvasPoint - r.Center()) / radius;
    if (glm::length(d) > 1.0f) d = glm::normalize(d);
    // Canvas y grows downwards, hence the flip. On a pad 200 wide and high, a point 50 right of
    // the centre gives value (0.5, 0) and shifts the knob by 30.
    value = glm::vec2(d.x, -d.y);
    if (knob) knob->transform.anchoredPosition = d * radius * 0.6f;
}

void Joystick::Release() {
    value = glm::vec2(0.0f);
    if (knob) knob->transform.anchoredPosition = glm::vec2(0.0f);
}

} // namespace tolvane
