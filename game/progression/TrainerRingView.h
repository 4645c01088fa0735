#pragma once
#include "engine/ui/Widget.h"

#include <cstdint>

namespace engine {
class Label;
class RadialFill;
} // namespace engine

namespace tolvane {

// The HUD's trainer ring: the level in the middle and a ring that fills towards the
// experience gathered, at a quarter of the level's threshold per second.
class TrainerRingView : public engine::Widget {
public:
    TrainerRingView();

    // A new level: the label changes and the ring starts empty.
    void ResetRing(int32_t level);
    void UpdateRing(int32_t level, int32_t threshold, int32_t exp);

    float max() const { return max_; }
    float fillSpeed() const { return fillSpeed_; }
    float targetProgress() const { return target_; }
    float currentValue() const { return current_; }
    const engine::Label& trainerLevelLabel() const { return *label_; }

    void Update(float dt) override;

private:
    void Show();
    engine::RadialFill* ring_ = nullptr;
    engine::Label* label_ = nullptr;
    float max_ = 1.0f;
    float fillSpeed_ = 0.0f;
    float target_ = 0.0f;
    float current_ = 0.0f;
};

} // namespace tolvane
