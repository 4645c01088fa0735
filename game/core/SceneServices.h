#pragma once

namespace tolvane {

class ResourceNotifier;
class LevelNotifier;
class AchievementNotifier;
class TrainerRing;

// The services a scene may hold ("ResourceService", "NotificationService",
// "AchievementsService", "TrainerProgress"). Their components register here while
// they live, so the static rules reach them without knowing the scene; each may be
// absent, and then the rule's on-screen part is skipped.
class SceneServices {
public:
    static ResourceNotifier* Resources();
    static LevelNotifier* Notifications();
    static AchievementNotifier* Achievements();
    static TrainerRing* Trainer();

    static void SetResources(ResourceNotifier* service);
    static void SetNotifications(LevelNotifier* service);
    static void SetAchievements(AchievementNotifier* service);
    static void SetTrainer(TrainerRing* ring);

    // A component leaving the scene clears its slot only if it still holds it.
    static void Unregister(const ResourceNotifier* service);
    static void Unregister(const LevelNotifier* service);
    static void Unregister(const AchievementNotifier* service);
    static void Unregister(const TrainerRing* ring);
    static void Clear();
};

} // namespace tolvane
