/*
 * Turns anchors, pivot, offset and size into a rectangle within the parent, and builds common
 * settings of them.
 */
#include "engine/ui/RectTransform.h"

namespace engine {

UiRect RectTransform::Resolve(const UiRect& parent) const {
    glm::vec2 pmin = parent.Min(), psize = parent.Size();
    glm::vec2 amin = pmin + anchorMin * psize;
    glm::vec2 amax = pmin + anchorMax * psize;
    // With both anchors at one point the span is zero and sizeDelta is the whole size.
    glm::vec2 size = (amax - amin) + sizeDelta;
    glm::vec2 pivotPos = amin + (amax - amin) * pivot + anchoredPosition;
    // A 100 by 50 box made by At with anchor {1,0} and position {-20,20} in a parent 1000 wide has
    // its pivot at (980,20) and its corner at (880,20).
    glm::vec2 topLeft = pivotPos - size * pivot;
    return {topLeft.x, topLeft.y, size.x, size.y};
}

RectTransform RectTransform::At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    RectTransform t;
    t.anchorMin = t.anchorMax = t.pivot = anchor;
    t.anchoredPosition = position;
    t.sizeDelta = size;
    return t;
}

RectTransform RectTransform::Stretch(float left, float top, float right, float bottom) {
    RectTransform t;
    t.anchorMin = {0, 0};
    t.anchorMax = {1, 1};
    t.pivot = {0, 0};
    t.anchoredPosition = {left, top};
    // Negative, as it is added to the full span: margins of 10 and 20 in a width of 1000 leave
    // 970.
    t.sizeDelta = {-(left + right), -(top + bottom)};
    return t;
}

RectTransform RectTransform::StretchWidth(float anchorY, float offsetY, float height, float left, float right) {
    RectTransform t;
    t.anchorMin = {0, anchorY};
    t.anchorMax = {1, anchorY};
    // The pivot follows the anchor, so at anchorY 1 a zero offset rests on the bottom edge and a
    // negative one lifts it.
    t.pivot = {0, anchorY};
    t.anchoredPosition = {left, offsetY};
    t.sizeDelta = {-(left + right), height};
    return t;
}

} // namespace engine
