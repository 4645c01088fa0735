/*
 * Plain rectangle arithmetic shared by layout, hit testing and drawing, with no check on negative
 * sizes except through Empty.
 */
#pragma once
#include <glm/vec2.hpp>

#include <algorithm>

namespace engine {

// An axis-aligned rectangle in canvas units (origin top-left, y down): what layout produces and hit tests read.
struct UiRect {
    float x = 0, y = 0, w = 0, h = 0;

    float Right() const { return x + w; }
    float Bottom() const { return y + h; }
    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Size() const { return {w, h}; }
    glm::vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    // The right and bottom edges are outside, so a point on the border of two adjoining rectangles
    // belongs to one.
    bool Contains(glm::vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    bool Empty() const { return w <= 0 || h <= 0; }
    // Disjoint rectangles give zero size, not a negative one.
    UiRect Intersect(const UiRect& o) const {
        float l = std::max(x, o.x), t = std::max(y, o.y);
        float r = std::min(Right(), o.Right()), b = std::min(Bottom(), o.Bottom());
        return {l, t, std::max(0.0f, r - l), std::max(0.0f, b - t)};
    }
    // Negative amounts grow the rectangle; large ones can make its size negative.
    UiRect Inset(float l, float t, float r, float b) const { return {x + l, y + t, w - l - r, h - t - b}; }
    bool operator==(const UiRect&) const = default;
};

} // namespace engine
