#pragma once
#include "engine/core/Component.h"

namespace engine {
class RadialFill;
}

namespace tolvane {

// A ring that fills towards its target at a fixed speed (cool-downs, level rings).
class RadialProgressBar : public engine::Component {
public:
    engine::RadialFill* loadingBar = nullptr;
    float fillSpeed = 25.0f;
    float targetProgress = 0.0f;
    float currentValue = 0.0f;
    float max = 100.0f;

    void Update() override;
    void Step(float seconds);

    void UpdateValues(float value, float maxValue);
    void SetCurrentValue(float v);
    void UpdateCurrentValue(float d) { targetProgress = currentValue + d; }
    void ResetValues();
    float FillAmount() const;

private:
    void Show();
};

} // namespace tolvane
