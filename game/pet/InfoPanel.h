#pragma once
#include "game/pet/GameplayBasePanel.h"

namespace engine {
class Widget;
}

namespace tolvane {

// The HUD's information panel: the dragon's card, and the ways to the trainer, battle record,
// achievements and treasure cave.
class InfoPanel : public GameplayBasePanel {
public:
    static constexpr const char* TEMPLATE = "ui/infoPanel";
    static constexpr const char* OBJECT_NAME = "InfoPanel";

    engine::Widget* infoPanel = nullptr;
    engine::Widget* dragonInfoPanel = nullptr;

    static InfoPanel* Open(engine::World& world);

    void Start() override;
    void HandleOpenInfoPanel();
    void HandleOpenDragonInfo();
    void HandleOpenPetTrainer();
    void HandleOpenBattleStats();
    void HandleOpenAchievements();
    void HandleOpenTreasury();
    void Close();
    // No video is offered here.
    void HandleAdReward() override {}
};

} // namespace tolvane
