#pragma once
#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "game/care/ColoringPotions.h"

#include <string>

namespace engine {
class Panel;
}

namespace tolvane {

// One potion of the colouring grid: tapping it throws a bottle of its colour at the egg and
// stores the colour as the dragon's scales or body-parts colour. Each potion is thrown once.
class ScalePotion : public engine::Component {
public:
    // The tinted liquid in the bottle picture.
    engine::Panel* fluidImage = nullptr;
    // Template of the thrown bottle and the clip played when it is picked.
    std::string potion;
    std::string pickPotionSound;
    ColoringPotions potionType = ColoringPotions::SCALES;
    engine::Color fluidColor;
    bool isThrown = false;

    void SetFluidColor(const engine::Color& color);
    // Throws the bottle; false when this potion was thrown already.
    bool throwPotion();
};

} // namespace tolvane
