#pragma once
#include "game/core/AdditionalAction.h"
#include "game/pet/GameplayBasePanel.h"

namespace tolvane {

// "Demolish this structure?": yes runs its action once, however often it is pressed.
class ItemDestroyPanel : public GameplayBasePanel {
public:
    static constexpr const char* TEMPLATE = "building/destroyPanel";

    AdditionalAction onYesAction;
    AdditionalAction onNoAction;
    bool isYesConfirmed = false;

    void Start() override;
    void OnEnable() override;
    void Yes();
    void No();
    void HandleAdReward() override {}
};

} // namespace tolvane
