#pragma once
#include <span>
#include <string_view>

namespace tolvane {

// One of the game's own features a house advertisement tells the player about.
struct HouseAdFeature {
    std::string_view titleKey;
    std::string_view bodyKey;
    std::string_view icon; // the picture on the card
    unsigned int color; // the card's 0xRRGGBB accent

    // Every feature in the order the cards take turns.
    static std::span<const HouseAdFeature> All();
};

} // namespace tolvane
