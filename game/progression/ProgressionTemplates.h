#pragma once

namespace engine {
class World;
}

namespace tolvane {

// Registers the panels and pop-ups of the wallet, achievements and trainer as
// templates, and gives every scene the services it needs to show grants,
// experience, level-ups and unlocks.
class ProgressionTemplates {
public:
    static constexpr const char* RESOURCE_NOTIFICATION = "ui/resourceNotification";
    static constexpr const char* ACHIEVEMENT_NOTIFICATION = "ui/achievementNotification";
    static constexpr const char* PET_TRAINER_NOTIFICATION = "ui/petTrainerNotification";
    // The HUD's trainer ring, tagged "TrainerProgress".
    static constexpr const char* TRAINER_PROGRESS = "ui/trainerProgress";

    // Templates, the scene hook, `--debug` and the `show` scenario command.
    static void Register();
    // The templates alone (again after a test cleared them).
    static void RegisterTemplates();
    // Adds the "ResourceService", "NotificationService" and "AchievementsService" objects a scene lacks.
    static void AddSceneServices(engine::World& world);
};

} // namespace tolvane
