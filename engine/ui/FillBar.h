#pragma once
#include "engine/render/Color.h"
#include "engine/ui/Widget.h"

namespace engine {

// A rounded progress bar (needs, cooking, construction): a track and a fill from the left or the bottom.
class FillBar : public Widget {
public:
    explicit FillBar(std::string name = {});

    float value = 0; // 0..1
    bool vertical = false;
    Color trackColor{0, 0, 0, 0.3f};
    Color fillColor = Color::FromRgb(0xFFC93C);
    Color fillBottomColor = Color::FromRgb(0xF29A1F);
    float cornerRadius = -1; // below 0: fully rounded ends
    float inset = 6; // track border around the fill

    void Draw(UiPainter& painter) const override;
};

} // namespace engine
