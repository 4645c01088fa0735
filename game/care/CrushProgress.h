#pragma once
#include "engine/core/Component.h"

#include <cstdint>
#include <string>

namespace engine {
class FillBar;
class Label;
}

namespace tolvane {

// The shell-cracking progress: a bar and a percentage with two decimals ("8.33%" after one tap
// of twelve). The bar eases towards its target so each tap visibly pushes it on.
class CrushProgress : public engine::Component {
public:
    // Bar units per second the fill moves towards its target (the bar's maximum is 100).
    static constexpr float FILL_SPEED = 60.0f;

    engine::FillBar* crushProgressBar = nullptr;
    engine::Label* crushProgressValue = nullptr;
    int32_t max = 10;
    int32_t currentValue = 0;

    void SetMax(int32_t newMax);
    void SetCurrentValue(int32_t value);
    void OnEnable() override { Refresh(); }
    void Update() override;

    // current / max × 100, 0 when there is no maximum.
    float Percentage() const;
    // "8.33%".
    static std::string FormatPercentage(float percentage);
    float BarTarget() const { return target_; }
    float BarValue() const { return shown_; }

private:
    void Refresh();
    float target_ = 0.0f;
    float shown_ = 0.0f;
};

} // namespace tolvane
