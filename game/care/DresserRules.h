#pragma once
#include "game/care/Wearable.h"

#include <vector>

namespace tolvane {

// The dresser's rules, apart from its widgets: the order of a body part's items, when an item's
// card is highlighted, and what a tap on a card wears or takes off.
class DresserRules {
public:
    // By trainer level, then coins before diamonds, then price (ties keep no fixed order).
    static std::vector<Wearable> Sorted(std::vector<Wearable> items);
    // Owned: highlighted when it is the worn item and nothing else is being tried on. Not owned:
    // highlighted while it is being tried on.
    static bool Highlighted(bool bought, WearableId self, WearableId triedOn, bool worn);
    // A tap on the card of `id`: the tried-on item comes off (and the part wears nothing); any
    // other item goes on (and is worn when owned).
    static void Tap(WearableId id, WearableType type, bool bought);
};

} // namespace tolvane
