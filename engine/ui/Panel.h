#pragma once
#include "engine/render/Color.h"
#include "engine/render/TextureHandle.h"
#include "engine/ui/Widget.h"

namespace engine {

// The visible card of the interface: a flat or gradient colour, rounded corners with a soft shadow and an
// outline, or a picture (icon) tinted by its colour; it can show only a part of itself (fill bars, radial timers).
class Panel : public Widget {
public:
    enum class Fill { FULL, HORIZONTAL, VERTICAL, RADIAL };

    explicit Panel(std::string name = {}) : Widget(std::move(name)) { raycastTarget = true; }

    Color color; // the fill (top of a gradient), and the tint of a picture
    Color bottomColor; // used when `gradient` is set
    bool gradient = false;
    float cornerRadius = 0;
    Color shadowColor{0, 0, 0, 0}; // transparent: no shadow
    float shadowBlur = 24;
    glm::vec2 shadowOffset{0, 8};
    Color outlineColor{0, 0, 0, 0};
    float outlineWidth = 0;
    TextureHandle texture = kWhiteTexture; // a picture instead of a flat colour
    bool preserveAspect = false; // fit the picture inside without stretching
    float textureAspect = 1; // width / height of the picture, for preserveAspect
    Fill fill = Fill::FULL;
    float fillAmount = 1; // 0..1 of the shape shown, for the partial fills
    Color tint; // multiplied in at draw time (buttons' pressed and disabled looks)

    // Convenience for the common card look.
    Panel& Card(const Color& c, float radius, const Color& shadow = Color(0, 0, 0, 0.25f));
    Panel& Icon(TextureHandle tex, float aspect = 1);

    void Draw(UiPainter& painter) const override;
};

} // namespace engine
