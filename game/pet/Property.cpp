#include "game/pet/Property.h"

#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"
#include "game/core/MemKeys.h"
#include "game/core/TLMemory.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tolvane {

namespace {
constexpr const char* REFRESH = "Property.Refresh";
}

std::string_view Property::KeyOf(DragonParameters param) {
    switch (param) {
    case DragonParameters::HAPPINESS: return "key_dragon_attr_happiness";
    case DragonParameters::HUNGER: return "key_dragon_attr_hunger";
    case DragonParameters::ENERGY: return "key_dragon_attr_energy";
    case DragonParameters::HEALTH: return "key_dragon_attr_health";
    }
    return "key_dragon_attr_happiness";
}

float Property::Fill(float need) {
    if (!(need > 0.0f)) return 0.0f;
    return std::min(need / 100.0f, 1.0f);
}

void Property::OnEnable() {
    Refresh();
    InvokeRepeating(REFRESH, [this] { Refresh(); }, 0.1f, 0.1f);
}

void Property::OnDisable() { CancelInvoke(REFRESH); }

void Property::Refresh() {
    const float need = TLMemory::getFloat(KeyOf(paramType), 0.0f);
    if (slider) slider->value = Fill(need);
    // The number, so the bar never speaks by colour alone.
    if (valueLabel) valueLabel->SetText(std::to_string(static_cast<int>(std::lround(std::clamp(need, 0.0f, 100.0f)))));
}

} // namespace tolvane
