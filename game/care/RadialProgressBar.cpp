/*
 * Raises currentValue towards targetProgress frame by frame and shows it as a share of max.
 * SetCurrentValue skips that motion and puts the value straight on the ring.
 */
#include "game/care/RadialProgressBar.h"

#include "engine/core/Time.h"
#include "engine/ui/RadialFill.h"

#include <algorithm>

namespace tolvane {

void RadialProgressBar::Update() { Step(engine::Time::deltaTime()); }

void RadialProgressBar::Step(float seconds) {
    if (targetProgress > currentValue) currentValue += fillSpeed * seconds;
    Show();
}

void RadialProgressBar::UpdateValues(float value, float maxValue) {
    max = maxValue;
    // A quarter of the range per second: a max of 8000 gives 2000, a full ring in four seconds.
    fillSpeed = maxValue * 25.0f / 100.0f;
    targetProgress = value;
}

void RadialProgressBar::SetCurrentValue(float v) {
    currentValue = v;
    Show();
}

void RadialProgressBar::ResetValues() {
    targetProgress = 0.0f;
    currentValue = 0.0f;
    Show();
}

float RadialProgressBar::FillAmount() const { return max > 0.0f ? std::clamp(currentValue / max, 0.0f, 1.0f) : 0.0f; }

void RadialProgressBar::Show() {
    if (loadingBar) loadingBar->value = FillAmount();
}

} // namespace tolvane
