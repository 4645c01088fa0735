#pragma once
#include "game/care/Wearable.h"

#include <vector>

namespace tolvane {

// The dresser's catalogue: 7 head, 17 neck and 8 tail decorations with their prices, trainer
// levels and placements per stage, one list per body part in the catalogue's order.
class Wearables {
public:
    // NECK_DECORATION gives the neck list, TAIL_DECORATION the tail list, anything else the head list.
    static const std::vector<Wearable>& GetWearables(WearableType type);
    // The entry of that list; an empty entry (id NONE) when the id is not on it.
    static const Wearable& GetHeadDecoration(WearableId id);
    static const Wearable& GetNeckDecoration(WearableId id);
    static const Wearable& GetTailDecoration(WearableId id);
    // The entry of the list of `type`.
    static const Wearable& Get(WearableType type, WearableId id);
    // The placement of `wearable` for `stage`; nothing for a stage without one.
    static const TransformConfig* Placement(const Wearable& wearable, DragonStadium stage);
};

} // namespace tolvane
