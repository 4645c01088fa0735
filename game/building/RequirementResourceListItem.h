#pragma once
#include "engine/core/Component.h"
#include "game/economy/Resource.h"

#include <cstdint>
#include <string>

namespace engine {
class Label;
class Panel;
class Widget;
} // namespace engine

namespace tolvane {

// One tile of a price: the resource's icon, what the player owns and, under it, smaller and
// softer, the price.
class RequirementResourceListItem : public engine::Component {
public:
    engine::Panel* resourceImage = nullptr;
    // A tile's width: four fit the panel's row; fewer take more room, up to the widest.
    static constexpr float TILE_WIDTH = 190, WIDEST_TILE = 250;

    engine::Label* quantityLabel = nullptr;
    engine::Label* priceLabel = nullptr;
    Resource resource = Resource::COINS;
    std::string sprite;
    int32_t price = 0;

    // Draws the tile into `list`, `width` wide.
    void BuildWidget(engine::Widget& list, float width = TILE_WIDTH);
    void Start() override;
    // "/ price", in the chosen language's digits.
    static std::string PriceText(int32_t price);
};

} // namespace tolvane
