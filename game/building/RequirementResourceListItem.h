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

// One line of a price: the resource's icon, what the player owns and, smaller and grey, the price.
class RequirementResourceListItem : public engine::Component {
public:
    engine::Panel* resourceImage = nullptr;
    engine::Label* quantityLabel = nullptr;
    Resource resource = Resource::COINS;
    std::string sprite;
    int32_t price = 0;

    // Draws the line into `list`.
    void BuildWidget(engine::Widget& list);
    void Start() override;
    // "owned<size=22> / <color=#30303099>price</color></size>".
    static std::string Text(int32_t owned, int32_t price);
};

} // namespace tolvane
