#pragma once
#include "engine/render/Color.h"
#include "engine/render/TextureHandle.h"
#include "engine/ui/Widget.h"

namespace engine {

// A circular gauge filling clockwise from the top: a ring (timers, cool-downs) or a pie over a picture.
class RadialFill : public Widget {
public:
    explicit RadialFill(std::string name = {});

    float value = 0; // 0..1
    float thickness = 24; // 0: a filled pie
    Color trackColor{0, 0, 0, 0.25f};
    Color fillColor = Color::FromRgb(0x7C5CFF);
    TextureHandle texture = kWhiteTexture; // for pies

    void Draw(UiPainter& painter) const override;
};

} // namespace engine
