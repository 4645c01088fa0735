#pragma once
#include "engine/core/Component.h"
#include "engine/render/Color.h"

#include <string_view>

namespace tolvane {

// Paints the dragon in the colours chosen for its egg: scales, and the body parts (belly, wing skin).
class ApplyColors : public engine::Component {
public:
    static constexpr engine::Color DefaultColor{1.0f, 1.0f, 1.0f, 0.1f};
    static constexpr int MaterialsCount = 3;
    static constexpr std::string_view COLOR_NAME_DEFAULT = "_Color0";
    static constexpr std::string_view COLOR_NAME_SCALES = "_Color2";
    static constexpr std::string_view COLOR_NAME_BELLY = "_Color1";

    engine::Color ScalesColor;
    engine::Color BellyColor;

    void Start() override;
    // Recolours every part of the model with the current colours.
    void Apply();
};

} // namespace tolvane
