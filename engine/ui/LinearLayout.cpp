/*
 * Lays children in a run along one axis, with the same code for rows and columns: m indexes the
 * main component of a vector and c the cross one. ContentSize measures the children, PreferredSize
 * reports that length when fitting, and LayoutChildren resizes the widget if asked, then walks a
 * cursor along the run. Measuring and placing skip the same children, so the two agree.
 */
#include "engine/ui/LinearLayout.h"

#include <algorithm>

namespace engine {

namespace {
float AlignOffset(LinearLayout::Align a, float free) {
    switch (a) {
    case LinearLayout::Align::START: return 0;
    case LinearLayout::Align::CENTER: return free * 0.5f;
    case LinearLayout::Align::END: return free;
    }
    return 0;
}
} // namespace

glm::vec2 LinearLayout::ContentSize() const {
    int m = axis_ == Axis::HORIZONTAL ? 0 : 1, c = 1 - m;
    glm::vec2 size{0.0f};
    int n = 0;
    for (const auto& child : Children()) {
        if (!child->active || child->PendingDestroy()) continue;
        glm::vec2 p = child->PreferredSize();
        size[m] += p[m];
        size[c] = std::max(size[c], p[c]);
        ++n;
    }
    // Gaps lie only between children: three of 100 with spacing 10 and 5 of padding at each end
    // give 300 + 20 + 10 = 330.
    if (n > 1) size[m] += spacing * float(n - 1);
    size.x += paddingLeft + paddingRight;
    size.y += paddingTop + paddingBottom;
    return size;
}

glm::vec2 LinearLayout::PreferredSize() const {
    if (!fitContent) return transform.sizeDelta;
    glm::vec2 content = ContentSize();
    int m = axis_ == Axis::HORIZONTAL ? 0 : 1;
    glm::vec2 out = transform.sizeDelta;
    // Only the main axis follows the children; the cross size stays as set.
    out[m] = content[m];
    return out;
}

void LinearLayout::LayoutChildren() {
    int m = axis_ == Axis::HORIZONTAL ? 0 : 1, c = 1 - m;
    glm::vec2 content = ContentSize();
    UiRect r = WorldRect();
    if (fitContent) {
        // Grow or shrink about the pivot, as a content-size fitter would.
        if (m == 0) {
            r.x += (r.w - content.x) * transform.pivot.x;
            r.w = content.x;
        } else {
            r.y += (r.h - content.y) * transform.pivot.y;
            r.h = content.y;
        }
        SetWorldRect(r);
    }
    glm::vec2 origin{r.x + paddingLeft, r.y + paddingTop};
    glm::vec2 inner{r.w - paddingLeft - paddingRight, r.h - paddingTop - paddingBottom};
    // The content length includes padding and inner does not, so padding is taken off before
    // comparing. With 400 inside and a run of 320, centring starts 40 in. A run that is too long
    // starts at the padding instead of before it.
    float cursor =
        origin[m] +
        AlignOffset(mainAlign, std::max(0.0f, inner[m] - (content[m] - (m == 0 ? paddingLeft + paddingRight
                                                                               : paddingTop + paddingBottom))));
    for (const auto& child : Children()) {
        if (!child->active || child->PendingDestroy()) continue;
        glm::vec2 p = child->PreferredSize();
        glm::vec2 pos, size = p;
        if (stretchCross) size[c] = inner[c];
        pos[m] = cursor;
        // Not limited to zero, so a centred child larger than the space sticks out equally on both
        // sides.
        pos[c] = origin[c] + AlignOffset(crossAlign, inner[c] - size[c]);
        child->SetWorldRect({pos.x, pos.y, size.x, size.y});
        // Must follow SetWorldRect, since the child places its own children from that rectangle.
        child->LayoutChildren();
        cursor += size[m] + spacing;
    }
}

} // namespace engine
