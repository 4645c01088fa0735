/*
 * Turns a count out of a maximum into a percentage, which the label shows at once and the bar
 * approaches frame by frame in Update. The setters and OnEnable go through Refresh, the one place
 * that moves the target.
 */
#include "game/care/CrushProgress.h"

#include "engine/core/Time.h"
#include "engine/i18n/NumberFormat.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"

#include <algorithm>

namespace tolvane {

void CrushProgress::SetMax(int32_t newMax) {
    max = newMax;
    Refresh();
}

void CrushProgress::SetCurrentValue(int32_t value) {
    currentValue = value;
    Refresh();
}

float CrushProgress::Percentage() const {
    if (max <= 0) return 0.0f;
    return float(currentValue) / float(max) * 100.0f;
}

std::string CrushProgress::FormatPercentage(float percentage) { return engine::NumberFormat::Percent(percentage, 2); }

void CrushProgress::Refresh() {
    target_ = Percentage();
    if (crushProgressValue) crushProgressValue->SetText(FormatPercentage(target_));
}

void CrushProgress::Update() {
    const float step = FILL_SPEED * engine::Time::deltaTime();
    // The min and max stop the last step at the target: at 60 units a second, going from 0 to 8.33
    // takes about 0.14 seconds.
    if (shown_ < target_)
        shown_ = std::min(target_, shown_ + step);
    else if (shown_ > target_)
        shown_ = std::max(target_, shown_ - step);
    // A count of 15 out of 10 reads 150% on the label, while the bar stops at full.
    if (crushProgressBar) crushProgressBar->value = std::clamp(shown_ / 100.0f, 0.0f, 1.0f);
}

} // namespace tolvane
