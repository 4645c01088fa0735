/*
 * Sizes a grid from its width and places the active children in it, giving each its rectangle
 * before laying out that child's own subtree. The column count comes first, and the row count and
 * fitted height follow from it. Inactive children and those about to be destroyed take no cell, so
 * the rest close up.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

int GridLayout::ColumnCount(float width) const {
    if (columns > 0) return columns;
    float inner = width - paddingLeft - paddingRight;
    // n cells need n - 1 gaps, so one spacing is added to the width before dividing: 640 inside,
    // cells of 200 and gaps of 20 give 660 / 220 = 3.
    int n = int(std::floor((inner + spacing.x) / (cellSize.x + spacing.x)));
    return std::max(1, n);
}

int GridLayout::ActiveChildren() const {
    int n = 0;
    for (const auto& c : Children())
        if (c->active && !c->PendingDestroy()) ++n;
    return n;
}

glm::vec2 GridLayout::PreferredSize() const {
    glm::vec2 out = transform.sizeDelta;
    if (!fitContent) return out;
    int cols = ColumnCount(WorldRect().w > 0 ? WorldRect().w : out.x);
    // Rounds up: 7 children in 3 columns give 9 / 3 = 3 rows.
    int rows = (ActiveChildren() + cols - 1) / cols;
    out.y = paddingTop + paddingBottom + (rows > 0 ? rows * cellSize.y + (rows - 1) * spacing.y : 0.0f);
    return out;
}

void GridLayout::LayoutChildren() {
    UiRect r = WorldRect();
    int cols = ColumnCount(r.w);
    if (fitContent) {
        float h = PreferredSize().y;
        // Keeps the pivot where it was: 0 holds the top edge still, 1 the bottom.
        r.y += (r.h - h) * transform.pivot.y;
        r.h = h;
        SetWorldRect(r);
    }
    float x0 = r.x + paddingLeft;
    if (centerRows) {
        float used = cols * cellSize.x + (cols - 1) * spacing.x;
        x0 = r.x + paddingLeft + std::max(0.0f, (r.w - paddingLeft - paddingRight - used) * 0.5f);
    }
    int i = 0;
    for (const auto& child : Children()) {
        if (!child->active || child->PendingDestroy()) continue;
        int col = i % cols, row = i / cols;
        child->SetWorldRect({x0 + col * (cellSize.x + spacing.x), r.y + paddingTop + row * (cellSize.y + spacing.y),
                             cellSize.x, cellSize.y});
        child->LayoutChildren();
        ++i;
    }
}

} // namespace engine
