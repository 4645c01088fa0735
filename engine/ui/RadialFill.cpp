/*
 * Draws a circular gauge in the largest circle that fits the widget, with the track first and the
 * filled part over it. A positive thickness gives a ring with rounded ends, otherwise a pie.
 */
#include "engine/ui/RadialFill.h"

#include "engine/ui/UiPainter.h"

#include <algorithm>
#include <cmath>

namespace engine {

RadialFill::RadialFill(std::string name) : Widget(std::move(name)) { transform.sizeDelta = {160, 160}; }

void RadialFill::Draw(UiPainter& p) const {
    const UiRect& r = WorldRect();
    float radius = std::min(r.w, r.h) * 0.5f;
    glm::vec2 c = r.Center();
    float v = std::clamp(value, 0.0f, 1.0f);
    if (thickness > 0) {
        // The ring is placed by its centre line: radius 80 and thickness 24 give 68, so the outer
        // edge lands on 80.
        float mid = radius - thickness * 0.5f;
        p.Ring(c, mid, thickness, 1.0f, trackColor);
        p.Ring(c, mid, thickness, v, fillColor);
        // Round caps at both ends of the arc.
        if (v > 0 && v < 1) {
            p.Circle({c.x, c.y - mid}, thickness * 0.5f, fillColor);
            // Starts at the top, a quarter turn before the x axis; as y points down, growing
            // angles run clockwise. A value of 0.25 gives angle 0, the right-hand side.
            float a = -1.5707964f + v * 6.2831855f;
            p.Circle({c.x + std::cos(a) * mid, c.y + std::sin(a) * mid}, thickness * 0.5f, fillColor);
        }
    } else {
        p.Circle(c, radius, trackColor);
        UiRect square{c.x - radius, c.y - radius, radius * 2, radius * 2};
        p.RadialFill(square, v, texture, fillColor);
    }
}

} // namespace engine
