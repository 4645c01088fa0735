#pragma once
#include "game/progression/CoinType.h"

#include <string_view>

namespace tolvane {

// What picking up one coin does to the wallet and the counters. A coin pays once:
// whichever of a tap or a contact comes first collects it, later ones do nothing.
class CoinCollection {
public:
    explicit CoinCollection(CoinType type = CoinType::REGULAR) : type_(type) {}

    // A contact with `otherTag`: only the dragon or a collecting object picks the coin up.
    // Adds one coin, and counts it when it lies in the fetching game. True when it collected.
    bool OnContact(std::string_view otherTag);
    // A tap: adds one coin, counts nothing. True when it collected.
    bool OnTap();

    bool collected() const { return collected_; }
    void SetType(CoinType type) { type_ = type; }
    CoinType type() const { return type_; }

private:
    CoinType type_;
    bool collected_ = false;
};

} // namespace tolvane
