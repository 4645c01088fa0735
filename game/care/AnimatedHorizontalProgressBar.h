#pragma once
#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {
class FillBar;
}

namespace tolvane {

// A horizontal bar that fills towards its target at a fixed speed and never empties on its own
// (the cauldron's filling and stirring).
class AnimatedHorizontalProgressBar : public engine::Component {
public:
    engine::FillBar* progressSlider = nullptr;
    engine::Color fillColor = engine::Color::FromRgba(0xB90000FF);
    engine::Color backgroundColor = engine::Color::FromRgba(0x000000FF);
    float fillSpeed = 25.0f;
    float targetProgress = 0.0f;
    float currentValue = 0.0f;
    float max = 100.0f;

    void Start() override;
    void Update() override;
    // One frame of `seconds` (Update passes the frame's game time).
    void Step(float seconds);

    void ResetValues();
    void SetCurrentProgressTarget(float v) { targetProgress = 100.0f * v; }
    // Adds to what is shown, not to the previous target.
    void UpdateCurrentValue(float v) { targetProgress = 100.0f * v + currentValue; }
    void SetProgressTargetValue(float v) { targetProgress = v; }
    void SetCurrentValue(float v);
    void UpdateRanges(float value, float maxValue);
    void SetMaxValue(float m) { max = m; }
    float GetProgressValue() const { return targetProgress; }
    // 0..100 as the slider shows it.
    float Shown() const;

private:
    void Show();
};

} // namespace tolvane
