/*
 * Copies one stored need into a bar and a label, at once when enabled and then every 0.1 s until
 * disabled.
 */
#include "game/pet/Property.h"

#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"
#include "game/pet/DragonMemory.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tolvane {

namespace {
constexpr const char* REFRESH = "Property.Refresh";
}

float Property::Fill(float need) {
    // The negated test also catches NaN, which gives an empty bar. Above 100 the bar stays full:
    // 150 gives 1.5, cut to 1.
    if (!(need > 0.0f)) return 0.0f;
    return std::min(need / 100.0f, 1.0f);
}

void Property::OnEnable() {
    Refresh();
    InvokeRepeating(
        REFRESH, [this] { Refresh(); }, 0.1f, 0.1f);
}

void Property::OnDisable() { CancelInvoke(REFRESH); }

void Property::Refresh() {
    const float need = DragonMemory::GetParam(paramType);
    if (slider) slider->value = Fill(need);
    // The number, so the bar never speaks by colour alone.
    if (valueLabel) valueLabel->SetText(std::to_string(static_cast<int>(std::lround(std::clamp(need, 0.0f, 100.0f)))));
}

} // namespace tolvane
