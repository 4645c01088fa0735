#pragma once
#include "engine/render/Color.h"
#include "engine/ui/Widget.h"

#include <functional>

namespace engine {

// A horizontal track with a knob the player presses or drags to pick a value (volume, amounts).
class Slider : public Widget {
public:
    explicit Slider(std::string name = {});

    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true; // a display-only slider (a progress bar) keeps its colours
    bool showKnob = true;
    Color trackColor{0, 0, 0, 0.25f};
    Color fillColor = Color::FromRgb(0x5BD35B);
    Color fillBottomColor = Color::FromRgb(0x35A83A);
    Color knobColor{1, 1, 1, 1};
    std::function<void(float)> onValueChanged;

    float Value() const { return value_; }
    void SetValue(float v); // reports a change
    void SetValueWithoutNotify(float v);
    float Normalized() const;

    bool AcceptsPress() const override { return interactable; }
    bool AcceptsDrag() const override { return interactable; }
    void PointerDown(const PointerData& e) override;
    void Drag(const PointerData& e) override;
    void BeginDrag(const PointerData& e) override { Drag(e); }
    void Draw(UiPainter& painter) const override;

private:
    void SetFromPointer(glm::vec2 p);
    float value_ = 0;
};

} // namespace engine
