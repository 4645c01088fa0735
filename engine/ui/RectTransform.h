#pragma once
#include "engine/ui/UiRect.h"

namespace engine {

// Where a widget sits inside its parent: anchors as fractions of the parent (0,0 = top-left),
// a pivot inside the widget, an offset of the pivot from the anchors and a size beyond the anchors' span.
struct RectTransform {
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.0f, 0.0f};
    glm::vec2 sizeDelta{100.0f, 100.0f};

    UiRect Resolve(const UiRect& parent) const;

    // A fixed-size box anchored at one point of the parent with the same pivot (for example {1,0} = top-right).
    static RectTransform At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
    // Fills the parent minus the given margins.
    static RectTransform Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);
    // Spans the parent's width at a fixed height, anchored to its top (y = 0) or bottom (y = 1).
    static RectTransform StretchWidth(float anchorY, float offsetY, float height, float left = 0, float right = 0);
};

} // namespace engine
