/*
 * Settles card order, highlighting and taps for the dresser. Tap is the one that writes to
 * WearablesMemory, where the worn and the tried-on item are kept apart for each type.
 */
#include "game/care/DresserRules.h"

#include "game/care/WearablesMemory.h"

#include <algorithm>

namespace tolvane {

std::vector<Wearable> DresserRules::Sorted(std::vector<Wearable> items) {
    std::sort(items.begin(), items.end(), [](const Wearable& a, const Wearable& b) {
        if (a.requiredTrainerLevel != b.requiredTrainerLevel) return a.requiredTrainerLevel < b.requiredTrainerLevel;
        const bool aCoins = a.price.resource == Resource::COINS, bCoins = b.price.resource == Resource::COINS;
        // At the same level, 500 coins sort before 5 diamonds; quantities are compared only when
        // this test finds no difference.
        if (aCoins != bCoins) return aCoins;
        return a.price.quantity < b.price.quantity;
    });
    return items;
}

bool DresserRules::Highlighted(bool bought, WearableId self, WearableId triedOn, bool worn) {
    if (bought) return worn && (triedOn == self || triedOn == WearableId::NONE);
    return triedOn == self;
}

void DresserRules::Tap(WearableId id, WearableType type, bool bought) {
    if (WearablesMemory::IsTriedOn(id, type)) {
        WearablesMemory::Select(WearableId::NONE, type);
        WearablesMemory::TryItem(WearableId::NONE, type);
        return;
    }
    // An item that is not owned changes just the try-on, and the stored worn item stays as it was.
    if (bought) WearablesMemory::Select(id, type);
    WearablesMemory::TryItem(id, type);
}

} // namespace tolvane
