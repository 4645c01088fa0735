/*
 * Moves `currentValue` towards `targetProgress` frame by frame and writes its share of `max` to
 * the slider.
 */
#include "game/care/AnimatedHorizontalProgressBar.h"

#include "engine/core/Time.h"
#include "engine/ui/FillBar.h"

namespace tolvane {

void AnimatedHorizontalProgressBar::Start() {
    if (progressSlider) {
        progressSlider->fillColor = fillColor;
        progressSlider->fillBottomColor = fillColor;
        progressSlider->trackColor = backgroundColor;
    }
    Show();
}

void AnimatedHorizontalProgressBar::Update() { Step(engine::Time::deltaTime()); }

void AnimatedHorizontalProgressBar::Step(float seconds) {
    // Works upwards only; to lower the bar, use SetCurrentValue or ResetValues.
    if (targetProgress > currentValue) currentValue += fillSpeed * seconds;
    Show();
}

void AnimatedHorizontalProgressBar::ResetValues() {
    targetProgress = 0.0f;
    currentValue = 0.0f;
    Show();
}

void AnimatedHorizontalProgressBar::SetCurrentValue(float v) {
    currentValue = v;
    Show();
}

void AnimatedHorizontalProgressBar::UpdateRanges(float value, float maxValue) {
    max = maxValue;
    // A quarter of the range per second, so the whole range takes four seconds whatever `maxValue`
    // is.
    fillSpeed = maxValue * 25.0f / 100.0f;
    targetProgress = 100.0f * value;
}

// 50 of 200 gives 25. A `max` of zero or less gives 0 instead of a division by zero.
float AnimatedHorizontalProgressBar::Shown() const { return max > 0.0f ? currentValue / max * 100.0f : 0.0f; }

void AnimatedHorizontalProgressBar::Show() {
    if (progressSlider) progressSlider->value = Shown() / 100.0f;
}

} // namespace tolvane
