#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "game/minigames/cave/WealthData.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tolvane {

class WealthProgress;

// Shows the player's wealth in the cave: the heap of treasure of the current level and the level
// badge. It watches the wallet every frame, so a reward or a purchase shows at once.
class TreasuresManager : public engine::Component {
public:
    // The heaps, poorest first. With two or more, the first is never shown.
    std::vector<std::string> treasureLayouts;
    engine::WeakRef<WealthProgress> wealthProgress;

    void Start() override;
    void Update() override;
    void UpdateWealth(int32_t currentCoins, int32_t currentDiamonds);
    // Replaces the heap shown by the one of this level (also when the level is the same).
    void CreateLayout(int32_t treasuryLevel);

    // The heap a level shows out of `count`; -1 when there is none.
    static int LayoutIndex(int32_t level, std::size_t count);

    engine::GameObject* currentLayout() const { return currentLayout_.get(); }
    const WealthData& data() const { return data_; }

private:
    engine::WeakRef<engine::GameObject> currentLayout_;
    int32_t coins_ = 0;
    int32_t diamonds_ = 0;
    WealthData data_;
};

} // namespace tolvane
