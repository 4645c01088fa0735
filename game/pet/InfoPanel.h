#pragma once
#include "game/pet/GameplayBasePanel.h"

namespace engine {
class FillBar;
class Label;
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
    // The trainer's page: level, and experience out of the level's threshold.
    engine::Widget* petTrainerPanel = nullptr;

    static InfoPanel* Open(engine::World& world);

    void Start() override;
    void HandleOpenInfoPanel();
    void HandleOpenDragonInfo();
    void HandleOpenPetTrainer();
    // Shows the trainer's page, now or as soon as the panel is built (the HUD's trainer ring).
    void ShowTrainerPage();
    void HandleOpenBattleStats();
    void HandleOpenAchievements();
    void HandleOpenTreasury();
    void Close();
    // No video is offered here.
    void HandleAdReward() override {}

private:
    engine::Label* trainerLevel_ = nullptr;
    engine::Label* trainerValues_ = nullptr;
    engine::FillBar* trainerBar_ = nullptr;
    bool trainerPageAsked_ = false;
};

} // namespace tolvane
