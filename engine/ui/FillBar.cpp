#include "engine/ui/FillBar.h"

#include "engine/ui/UiPainter.h"

#include <algorithm>

namespace engine {

FillBar::FillBar(std::string name) : Widget(std::move(name)) { transform.sizeDelta = {500, 56}; }

void FillBar::Draw(UiPainter& p) const {
    const UiRect& r = WorldRect();
    if (r.Empty()) return;
    // A radius past half the short side cannot be drawn; keep the fill's minimum width in step with the ends.
    float radius = std::min(cornerRadius >= 0 ? cornerRadius : r.h, std::min(r.w, r.h) * 0.5f);
    p.RoundedRect(r, radius, trackColor);
    float v = std::clamp(value, 0.0f, 1.0f);
    if (v <= 0) return;
    UiRect inner = r.Inset(inset, inset, inset, inset);
    float ir = std::clamp(radius - inset, 0.0f, std::min(inner.w, inner.h) * 0.5f);
    UiRect f = inner;
    if (vertical) {
        f.h = std::max(std::min(inner.w, inner.h) * (ir > 0 ? 1.0f : 0.0f), inner.h * v);
        f.y = inner.Bottom() - f.h;
    } else {
        // Never thinner than its own rounded ends, so a small value still reads as a pill.
        f.w = std::max(std::min(inner.w, ir * 2), inner.w * v);
    }
    p.RoundedRect(f, ir, fillColor, fillBottomColor);
}

} // namespace engine
