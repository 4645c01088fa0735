#pragma once
#include "game/pet/AreaEntranceBase.h"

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
    // A press the shared tap guard refused still counts as the previous click.
    void OnBlockedClick() override { NoteClick(); }

private:
    // Notes the click; true when it came too soon after the previous one.
    bool NoteClick();
    bool clicked_ = false;
    int64_t lastClick_ = 0;
};

} // namespace tolvane
