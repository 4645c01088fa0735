#pragma once
#include "engine/core/Component.h"
#include "game/pet/DragonParameters.h"

#include <string_view>

namespace engine {
class FillBar;
class Label;
}

namespace tolvane {

// One need bar of the HUD: its fill and its number follow the stored need every 0.1 s.
class Property : public engine::Component {
public:
    DragonParameters paramType = DragonParameters::HAPPINESS;
    engine::FillBar* slider = nullptr;
    engine::Label* valueLabel = nullptr;

    // 0..1 of the bar for a stored need (0 for a need at or below 0).
    static float Fill(float need);

    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
};

} // namespace tolvane
