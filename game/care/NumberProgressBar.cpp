/*
 * Counts a displayed number up to a target at a speed fixed when the target is set, so the count
 * is linear. It never counts down: a target at or below the current value leaves the display
 * alone.
 */
#include "game/care/NumberProgressBar.h"

#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "game/core/Utils.h"

#include <cmath>
#include <string>

namespace tolvane {

void NumberProgressBar::Start() {
    currentValue = 0.0f;
    Show();
}

void NumberProgressBar::Update() { Step(engine::Time::deltaTime()); }

void NumberProgressBar::Step(float seconds) {
    if (!(targetValue > currentValue)) return;
    const float step = fillingSpeed * seconds;
    // Within two steps of the target it jumps there: towards 100 with steps of 12.5, the value
    // goes from 75 straight to 100.
    if (currentValue < targetValue - 2.0f * step)
        currentValue += step;
    else
        currentValue = targetValue;
    Show();
}

void NumberProgressBar::SetValue(float v) {
    targetValue = v;
    fillingSpeed = fillingSpeedPercentage / 100.0f * (v - currentValue);
}

void NumberProgressBar::UpdateValue(float d) {
    targetValue = currentValue + d;
    fillingSpeed = fillingSpeedPercentage / 100.0f * d;
}

void NumberProgressBar::ResetValues() {
    targetValue = 0.0f;
    currentValue = 0.0f;
    if (textCounter) textCounter->SetText("0");
}

long NumberProgressBar::Shown() const { return std::lrint(currentValue); }

void NumberProgressBar::Show() {
    if (textCounter) textCounter->SetText(Utils::FormatNumber(Shown()));
}

} // namespace tolvane
