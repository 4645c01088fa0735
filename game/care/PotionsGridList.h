#pragma once
#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "game/care/ColoringPotions.h"

#include <string>
#include <vector>

namespace engine {
class Widget;
}

namespace tolvane {

class Egg;
class ScalePotion;

// The colouring grid's contents: one bottle button per potion colour, in list order.
class PotionsGridList : public engine::Component {
public:
    // Where the bottle buttons go.
    engine::Widget* grid = nullptr;
    // Passed on to every potion.
    std::string potionTemplate;
    std::string pickPotionSound;

    ScalePotion* AddPotion(Egg& egg, ColoringPotions type, const engine::Color& color);
    void ScrollToStart() {}
    const std::vector<ScalePotion*>& Potions() const { return potions_; }

private:
    std::vector<ScalePotion*> potions_;
};

} // namespace tolvane
