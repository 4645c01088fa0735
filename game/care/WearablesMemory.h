#pragma once
#include "game/care/WearableId.h"
#include "game/care/WearableType.h"

#include <string>
#include <string_view>

namespace tolvane {

// What the player owns and what the dragon wears on each body part, plus what is being tried
// on during a dresser visit. A stored name that is no wearable reads as NONE.
class WearablesMemory {
public:
    static constexpr std::string_view BOUGHT_MEM = "Wearables-XXX-wearable-bought-mem-";
    static constexpr std::string_view SELECTED_MEM = "Wearables-XXX-wearable-selected-mem-";
    static constexpr std::string_view TRIED_MEM = "Wearables-XXX-wearable-tried-mem-";

    static void Buy(WearableId id);
    static bool IsBought(WearableId id);
    static void Select(WearableId id, WearableType type);
    static WearableId GetSelected(WearableType type);
    static bool IsSelected(WearableId id, WearableType type) { return GetSelected(type) == id; }
    static void TryItem(WearableId id, WearableType type);
    static WearableId GetTriedOn(WearableType type);
    static bool IsTriedOn(WearableId id, WearableType type) { return GetTriedOn(type) == id; }
    // Forgets the three tried-on items.
    static void ResetTriedOn();
    // Forgets every owned item and the three worn ones.
    static void Reset();
    static void Destroy(WearableId id);
    static void Destroy(WearableType type);

    static std::string BoughtKey(WearableId id);
    static std::string SelectedKey(WearableType type);
    static std::string TriedKey(WearableType type);
};

} // namespace tolvane
