#pragma once
#include "engine/core/Component.h"
#include "game/care/FoodDescription.h"

#include <cstdint>
#include <string>

namespace engine {
class Label;
class Widget;
}

namespace tolvane {

class Feeder;

// One owned food in the feeder's list: "x 12" under its icon, hidden while none is owned.
// A tap takes one from the wallet and throws it into the cauldron.
class FeederListItem : public engine::Component {
public:
    std::string selectFoodClip = "pop";
    engine::Widget* item = nullptr;
    engine::Label* quantityLabel = nullptr;
    FoodDescription foodDescription;
    int32_t quantity = 0;
    Feeder* feeder = nullptr;

    void Start() override { Refresh(); }
    void Refresh();
    void OnTap();
};

} // namespace tolvane
