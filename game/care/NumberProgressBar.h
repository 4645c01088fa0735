#pragma once
#include "engine/core/Component.h"

namespace engine {
class Label;
}

namespace tolvane {

// A number that counts up to its target, a quarter of the distance per second (the feeder's calories).
class NumberProgressBar : public engine::Component {
public:
    float fillingSpeedPercentage = 25.0f;
    float fillingSpeed = 25.0f;
    float targetValue = 0.0f;
    float currentValue = 0.0f;
    engine::Label* textCounter = nullptr;

    void Start() override;
    void Update() override;
    void Step(float seconds);

    void SetValue(float v);
    void UpdateValue(float d);
    void ResetValues();
    // The number shown: the current value rounded to the nearest integer, ties to even.
    long Shown() const;

private:
    void Show();
};

} // namespace tolvane
