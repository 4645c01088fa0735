#pragma once
#include "game/core/AreaEntranceBase.h"

#include <cstdint>
#include <string>

namespace tolvane {

// An entrance that opens a shop panel. Clicks closer than 100 ms to the previous
// click (accepted or not) are ignored, so a held or bouncing tap opens one shop.
class ShopBuildingAreaEntrance : public AreaEntranceBase {
public:
    static constexpr int64_t CLICK_DELAY_MS = 100;
    // The shop panel template (scene content).
    std::string shop;

    void OnActivationButtonClick() override;

private:
    bool clicked_ = false;
    int64_t lastClick_ = 0;
};

} // namespace tolvane
