#pragma once
#include "engine/core/Component.h"
#include "game/economy/LevelNotifier.h"

#include <string>

namespace tolvane {

// The scene's notification service for experience and levels (on the object
// tagged "NotificationService"): the trainer's experience pop-up, the trainer's
// level-up card and the battle record's level-up panel, each from its template.
class ProgressNotifications : public engine::Component, public LevelNotifier {
public:
    std::string petTrainerNotification = "ui/petTrainerNotification";
    std::string petTrainerLevelUp = "ui/trainerLevelUpPanel";
    // The arena's panel: shown once the arena has registered its template.
    std::string battleDragonLevelUp = "ui/battleDragonLevelUpPanel";

    void PushPetTrainerNotification(int32_t exp) override;
    void ShowTrainerLevelUpPanel() override;
    void ShowBattleDragonLevelUpPanel() override;
};

} // namespace tolvane
