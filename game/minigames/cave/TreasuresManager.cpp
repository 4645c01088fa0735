/*
 * Keeps the heap and the badge in step with the wallet by polling it. Start fills both once, and
 * Update compares coins and diamonds with the cached pair each frame, so the work is done only
 * when one of them has changed. Both go through UpdateWealth, which stores the new pair, works out
 * the WealthData, rebuilds the heap for its level and hands the same data to the badge.
 */
#include "game/minigames/cave/TreasuresManager.h"

#include "engine/core/World.h"
#include "game/economy/ResourcesMemory.h"
#include "game/minigames/cave/TreasureUtils.h"
#include "game/minigames/cave/WealthProgress.h"

#include <algorithm>

namespace tolvane {

int TreasuresManager::LayoutIndex(int32_t level, std::size_t count) {
    if (count == 0) return -1;
    if (count == 1) return 0;
    // With five heaps, level 1 shows index 1, level 4 shows index 4, and level 9 stays at 4, the
    // richest.
    return int(std::clamp<int64_t>(level, 1, int64_t(count) - 1));
}

void TreasuresManager::Start() {
    UpdateWealth(ResourcesMemory::GetResource(Resource::COINS), ResourcesMemory::GetResource(Resource::DIAMONDS));
}

void TreasuresManager::Update() {
    const int32_t coins = ResourcesMemory::GetResource(Resource::COINS);
    const int32_t diamonds = ResourcesMemory::GetResource(Resource::DIAMONDS);
    if (coins != coins_ || diamonds != diamonds_) UpdateWealth(coins, diamonds);
}

void TreasuresManager::UpdateWealth(int32_t currentCoins, int32_t currentDiamonds) {
    coins_ = currentCoins;
    diamonds_ = currentDiamonds;
    data_ = TreasureUtils::GetWealthData(coins_, diamonds_);
    CreateLayout(data_.level);
    if (WealthProgress* progress = wealthProgress.get()) progress->UpdateValues(data_);
}

void TreasuresManager::CreateLayout(int32_t treasuryLevel) {
    // The old heap goes before the index is checked, so nothing stays on show when the list is
    // empty.
    if (engine::GameObject* old = currentLayout_.get()) world().Destroy(old);
    currentLayout_ = {};
    const int index = LayoutIndex(treasuryLevel, treasureLayouts.size());
    if (index < 0) return;
    if (engine::GameObject* made = world().Instantiate(treasureLayouts[std::size_t(index)], &transform()))
        currentLayout_ = made->Weak();
}

} // namespace tolvane
