#pragma once
#include <cstdint>

namespace tolvane {

// The scene's notification service as the trainer and the battle record see it.
class LevelNotifier {
public:
    virtual ~LevelNotifier() = default;
    virtual void PushPetTrainerNotification(int32_t exp) = 0;
    virtual void ShowTrainerLevelUpPanel() = 0;
    virtual void ShowBattleDragonLevelUpPanel() = 0;
};

} // namespace tolvane
