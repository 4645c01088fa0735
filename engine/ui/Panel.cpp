/*
 * Draws a card back to front: shadow, outline, then either a flat or gradient shape or a picture.
 * The partial fills cut down only that last layer, so an empty bar still shows its shadow and
 * outline. The tint is multiplied in while drawing and leaves the stored colours unchanged.
 */
#include "engine/ui/Panel.h"

#include "engine/ui/UiPainter.h"

#include <algorithm>

namespace engine {

Panel& Panel::Card(const Color& c, float radius, const Color& shadow) {
    color = c;
    cornerRadius = radius;
    shadowColor = shadow;
    return *this;
}

Panel& Panel::Icon(TextureHandle tex, float aspect) {
    texture = tex;
    textureAspect = aspect;
    preserveAspect = true;
    return *this;
}

void Panel::Draw(UiPainter& p) const {
    UiRect r = WorldRect();
    if (r.Empty()) return;
    if (shadowColor.a > 0) {
        UiRect s = r;
        s.x += shadowOffset.x;
        s.y += shadowOffset.y;
        // Takes only the tint's alpha: the shadow fades with the panel but keeps its colour.
        p.Shadow(s, cornerRadius, shadowBlur, shadowColor * Color(1, 1, 1, tint.a));
    }
    if (outlineWidth > 0 && outlineColor.a > 0) {
        float o = outlineWidth;
        // The outline is a larger shape behind the fill, seen as a rim. Its radius grows by the
        // same width to keep the curves parallel, as 30 with a width of 4 gives 34; square corners
        // stay square.
        p.RoundedRect(r.Inset(-o, -o, -o, -o), cornerRadius > 0 ? cornerRadius + o : 0, outlineColor * tint);
    }
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (fill != Fill::FULL && amount <= 0) return;
    const Color top = color * tint, bottom = (gradient ? bottomColor : color) * tint;
    if (texture == kWhiteTexture) {
        if (fill == Fill::RADIAL) {
            p.RadialFill(r, amount, kWhiteTexture, top);
            return;
        }
        if (fill == Fill::HORIZONTAL) r.w *= amount;
        if (fill == Fill::VERTICAL) {
            // Fills from the bottom up: a quarter of a height of 100 starts 75 down and is 25
            // high.
            r.y += r.h * (1 - amount);
            r.h *= amount;
        }
        if (cornerRadius > 0)
            p.RoundedRect(r, std::min(cornerRadius, std::min(r.w, r.h) * 0.5f), top, bottom);
        else if (gradient)
            p.RoundedRect(r, 0, top, bottom);
        else
            p.Rect(r, top);
        return;
    }
    // Pictures ignore the corner radius and the gradient from here on.
    if (preserveAspect && textureAspect > 0) {
        float w = r.w, h = r.h;
        if (w / h > textureAspect)
            w = h * textureAspect;
        else
            h = w / textureAspect;
        r = {r.x + (r.w - w) * 0.5f, r.y + (r.h - h) * 0.5f, w, h};
    }
    switch (fill) {
    case Fill::FULL: p.Image(r, texture, top); break;
    // The texture range shrinks with the rectangle, so the picture is uncovered rather than
    // squeezed.
    case Fill::HORIZONTAL: p.Image({r.x, r.y, r.w * amount, r.h}, texture, top, 0, 0, amount, 1); break;
    case Fill::VERTICAL:
        p.Image({r.x, r.y + r.h * (1 - amount), r.w, r.h * amount}, texture, top, 0, 1 - amount, 1, 1);
        break;
    case Fill::RADIAL: p.RadialFill(r, amount, texture, top); break;
    }
}

} // namespace engine
