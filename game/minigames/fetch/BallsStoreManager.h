#pragma once
#include "game/minigames/fetch/BallItem.h"
#include "game/pet/GameplayBasePanel.h"

#include <vector>

namespace tolvane {

class BallShopItem;

// The ball shop (the HUD's shop button): a free-coins video first, then the balls of the fetching
// game in the shelf's order, each bought with coins or diamonds behind its trainer level, and the
// one in use chosen with its Use pill. Opening it counts the balls owned.
class BallsStoreManager : public GameplayBasePanel {
public:
    static constexpr const char* TEMPLATE = "ui/ballsShop";

    std::vector<BallItem> items;

    // A watched video: 500 coins through the granter.
    void HandleAdReward() override;
    void ClosePanel();

    void Start() override;
    // The ball in play takes the look of the one just chosen.
    void OnDestroy() override;

    static int32_t getId(const BallItem& item);
    const std::vector<BallShopItem*>& shopItems() const { return shopItems_; }

private:
    void Build();
    std::vector<BallShopItem*> shopItems_;
};

} // namespace tolvane
